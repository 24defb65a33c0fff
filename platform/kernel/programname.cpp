/*
 * Keeps the caller's pointer, not a copy of the text.
 */
#include "platform/kernel/programname.h"

namespace {

const char* current_name = nullptr;

}  // namespace

void set_program_name(const char* name) { current_name = name; }

const char* program_name() { return current_name; }
