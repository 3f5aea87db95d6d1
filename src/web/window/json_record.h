#pragma once

#include <string>
#include <string_view>

namespace cirrovane::web {

// A record for the page's script, written as JSON one field after another:
// one string crosses into the browser rather than a long row of arguments
// whose order both sides must keep.
class JsonRecord {
  public:
    JsonRecord& text(std::string_view name, std::string_view value);
    JsonRecord& number(std::string_view name, double value);
    JsonRecord& flag(std::string_view name, bool value);
    // A field whose value is JSON already: a record or a list of them.
    JsonRecord& raw(std::string_view name, std::string_view json);
    // The record, closed.
    std::string json() const { return text_ + "}"; }

  private:
    void name(std::string_view name);

    std::string text_ = "{";
};

// A string as a JSON string, quotes and all.
std::string json_string(std::string_view text);
// A number as JSON writes it, to the last bit of a float.
std::string json_number(double value);

}  // namespace cirrovane::web
