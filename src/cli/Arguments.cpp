/*
 * Splits argv in one pass from left to right, starting after the program's own name. A bad option
 * ends the pass at once, and what was read before it stays in out.
 */
#include "Arguments.h"

#include <algorithm>

bool ParseArguments(int argc, char** argv, const std::vector<std::string>& valueOptions,
    const std::vector<std::string>& flagOptions, Arguments& out, std::string& error)
{
    bool onlyPositional = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // A lone "-" and a word such as "-5" are positional too; after a bare "--" so is every
        // later word, even "--help".
        if (onlyPositional || word.size() < 2 || word.compare(0, 2, "--") != 0) {
            out.positional.push_back(word);
            continue;
        }
        if (word == "--") {
            onlyPositional = true;
            continue;
        }
        if (word == "--help") {
            out.help = true;
            continue;
        }
        if (word == "--version") {
            out.version = true;
            continue;
        }
        std::string name = word.substr(2);
        std::string value;
        // Only the first '=' splits: "--key=a=b" gives the name "key" and the value "a=b".
        const std::string::size_type equals = name.find('=');
        const bool inlineValue = equals != std::string::npos;
        if (inlineValue) {
            value = name.substr(equals + 1);
            name.erase(equals);
        }
        if (std::find(flagOptions.begin(), flagOptions.end(), name) != flagOptions.end()) {
            if (inlineValue) {
                error = "option --" + name + " takes no value";
                return false;
            }
            out.options[name] = std::string();
            continue;
        }
        if (std::find(valueOptions.begin(), valueOptions.end(), name) == valueOptions.end()) {
            error = "unknown option --" + name;
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                error = "option --" + name + " needs a value";
                return false;
            }
            // The next word is taken whatever it looks like, so "--output --help" stores "--help"
            // as the value; ++i keeps the loop from reading it again.
            value = argv[++i];
        }
        out.options[name] = value;
    }
    return true;
}
