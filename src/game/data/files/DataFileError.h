#pragma once
#include <stdexcept>
#include <string>

#include "engine/json/JsonText.h"

// A data file that cannot be used. what() is one line, "FILE: KEY: problem", for example
// "data/teams.json: teams[1].players[4].speed: expected a number". A key or text from the file that
// holds a line break is escaped, so the message stays on one line.
class DataFileError : public std::runtime_error {
public:
    DataFileError(const std::string& file, const std::string& key, const std::string& problem)
        : std::runtime_error(engine::OneLine(file + ": " + (key.empty() ? std::string("(top level)") : key) + ": " + problem)),
          _file(file), _key(key), _problem(problem) {}

    const std::string& File() const { return _file; }
    const std::string& Key() const { return _key; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _key;
    std::string _problem;
};
