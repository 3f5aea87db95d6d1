/*
 * Writes JSON text for the page's script: json_string quotes and escapes a string, json_number
 * prints a double, and each JsonRecord setter goes through name for the comma, quoted field name
 * and colon, then appends its value and returns the record so calls chain until json() adds the
 * closing brace.
 */
#include "window/json_record.h"

#include <cstdio>

namespace cirrovane::web {

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string json_number(double value) {
    char text[32];
    // Nine significant digits bring any float back exactly, and %g drops trailing zeros, so 3
    // prints as 3.
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

void JsonRecord::name(std::string_view field) {
    // text_ starts as "{", so only the second and later fields get a comma before them.
    if (text_.size() > 1) text_ += ',';
    text_ += json_string(field);
    text_ += ':';
}

JsonRecord& JsonRecord::text(std::string_view field, std::string_view value) {
    name(field);
    text_ += json_string(value);
    return *this;
}

JsonRecord& JsonRecord::number(std::string_view field, double value) {
    name(field);
    text_ += json_number(value);
    return *this;
}

JsonRecord& JsonRecord::flag(std::string_view field, bool value) {
    name(field);
    text_ += value ? "true" : "false";
    return *this;
}

JsonRecord& JsonRecord::raw(std::string_view field, std::string_view json) {
    name(field);
    text_ += json;
    return *this;
}

}  // namespace cirrovane::web
