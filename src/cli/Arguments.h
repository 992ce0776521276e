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

// Options in valueOptions take a value ("--name value" or "--name=value").
// Returns false with a message in error for an unknown option or a missing value.
bool ParseArguments(
    int argc, char** argv, const std::vector<std::string>& valueOptions, Arguments& out, std::string& error);
