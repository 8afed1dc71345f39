// Writers for the command-line tool: CSV fields, JSON strings and numbers,
// and the engine state as one JSON object.
#pragma once

#include <string>
#include <string_view>

#include "engine/EngineState.h"

namespace cli {

// Appends a CSV field, quoted when it holds a comma, a quote, a line break
// or blanks at either end.
void AppendCsvField(std::string& out, std::string_view field);

// Appends a JSON string literal; invalid UTF-8 becomes U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// Appends a number in the shortest form that reads back to the same double.
void AppendJsonNumber(std::string& out, double value);

// Appends every field of the state as `"Name": value` pairs, in the order
// the record declares them, without the surrounding braces.
void AppendStateFields(std::string& out, const modEphemeris::EngineState& state);

}  // namespace cli
