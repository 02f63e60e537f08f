#pragma once
// The two ways integers are written: the engine's number form (" 5", "-5") and the plain
// form ("5", "-5") of the project file and the editors' boxes.

#include <cstdint>
#include <string>

namespace mirelle {

std::string numberForm(std::int32_t v); // leading blank for zero and positive values
std::string plainForm(std::int32_t v);
void appendNumberForm(std::string& out, std::int32_t v);
void appendPlainForm(std::string& out, std::int32_t v);

} // namespace mirelle
