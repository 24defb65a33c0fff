// The setup program's help page: present in the data folder and in step with the dialog.
#include "platform/kernel/datafolder.h"
#include "platform/kernel/resource.h"
#include "platform/rc/dlgtemplate.h"
#include "support/files.h"

#include <gtest/gtest.h>


namespace {

// Returns the page with its escaped characters turned back, so that labels taken from the dialog
// can be found in it as plain text. "&amp;" is replaced last: "&amp;lt;" in the page stands for
// the text "&lt;", and with "&amp;" first it would end up as "<".
std::string help_text()
{
    std::string text = read_file(data_folder() + "/tavrcfg.html");
    for (const auto& [entity, character] : {std::pair{"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}}) {
        // The search goes on one past the character just put in, so a fresh "&" is not read as the
        // start of another entity.
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    }
    return text;
}

TEST(HelpPage, explains_every_labelled_control_of_the_dialog)
{
    const std::string help = help_text();
    ASSERT_FALSE(help.empty());
    const ResourceEntry* entry = find_resource(nullptr, "SETUP", ResourceType::dialog);
    ASSERT_NE(entry, nullptr);
    const Result<DialogTemplate> setup = parse_dialog_template(std::string(reinterpret_cast<const char*>(entry->data), entry->size));
    ASSERT_TRUE(setup.ok()) << setup.refusal().reason();
    for (const DialogItem& item : setup.value().items) {
        std::string label = item.text;
        // A label such as "Current Directory:" is looked up without its colon, as running text
        // would name it.
        while (!label.empty() && (label.back() == ' ' || label.back() == ':'))
            label.pop_back();
        if (label.empty() || label == "Button")  // the title picture has no label of its own
            continue;
        EXPECT_NE(help.find(label), std::string::npos) << label;
    }
    for (const char* topic : {"tavrin.ini", "dosdevices", "XDG_CONFIG_HOME", "C:\\windows"})
        EXPECT_NE(help.find(topic), std::string::npos) << topic;
}

TEST(HelpPage, every_link_on_the_page_has_its_anchor)
{
    const std::string help = help_text();
    const std::string link = "href=\"#";
    int links = 0;
    for (std::size_t at = help.find(link); at != std::string::npos; at = help.find(link, at + 1)) {
        const std::size_t begin = at + link.size();
        const std::string anchor = help.substr(begin, help.find('"', begin) - begin);
        ++links;
        EXPECT_NE(help.find("name=\"" + anchor + "\""), std::string::npos) << anchor;
    }
    // A page without links would pass the loop untested.
    EXPECT_GT(links, 0);
}

}  // namespace
