// The claims a help page marks for tests: elements carrying an attribute such as data-key or
// data-delay, whose value (and other attributes) say what the program must do.
#pragma once

#include <string>
#include <vector>

struct PageMark {
    std::string value;  // of the attribute looked for
    std::string tag;    // the whole opening tag, for the element's other attributes
    std::string text;   // the element's text
};

// Every element of `page` that carries the attribute `name`.
std::vector<PageMark> page_marks(const std::string& page, const std::string& name);

// The value of `name` in the tag text `tag`; empty when the tag has none.
std::string tag_attribute(const std::string& tag, const std::string& name);
