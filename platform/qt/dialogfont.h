// The dialog font: the desktop's default interface font, measured for dialog units.
// Provides: dialog_font_metrics, dialog_text_width.
// Not provided: other fonts; a template's FONT statement is not honoured.
#pragma once

#include <string>

// The pixel width of the 52 letters "A".."Z", "a".."z" together, and the font's line
// height. False when Qt's application object does not run.
bool dialog_font_metrics(int* letters_width, int* height);

// The pixel width of `text` (UTF-8, one line) in that font; 0 when Qt's application does not run.
int dialog_text_width(const std::string& text);
