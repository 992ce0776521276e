#pragma once

#include <map>
#include <string>
#include <vector>

// The command line split into "--name value" options and positional words.
struct Arguments {
    std::map<std::string, std::string> options; // without the leading "--"
    std::vector<std::string> positional;
    bool help = false;
    bool version = false;
};

// Options in valueOptions take a value ("--name value" or "--name=value");
// those in flagOptions take none and are stored with an empty value.
// Returns false with a message in error for an unknown option, a missing
// value or a value given to a flag.
bool ParseArguments(int argc, char** argv, const std::vector<std::string>& valueOptions,
    const std::vector<std::string>& flagOptions, Arguments& out, std::string& error);
