/*
 * Builds the setup dialog through the application framework and inspects the Qt widgets that come
 * out of it. The fixture starts the screen, lets the application create its main window and keeps
 * that window's handle, from which the tests reach the controls by id. No message loop runs here,
 * so waiting for the focus means pumping events by hand. The tests cover the controls and their
 * properties, the Tab order, and whether the labels fit.
 */
#include "framework/tapplication.h"
#include "framework/tdialog.h"
#include "framework/tedit.h"
#include "framework/tlistbox.h"
#include "platform/qt/probe/input.h"
#include "platform/qt/probe/widgets.h"
#include "platform/qt/screen.h"
#include "platform/user/resources.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

HINSTANCE program() { return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(1)); }

// The setup program's dialog as the program declares it: its own class with its icon.
class SetupDialog : public TDialog {
public:
    SetupDialog() : TDialog(nullptr, "Setup")
    {
        // These objects stand for controls the template already has, matched by id; they add none,
        // so the count stays at nineteen.
        FileList = new TListBox(this, 111);
        SelFiles = new TListBox(this, 102);
        DirList = new TListBox(this, 108);
        // The length 5 includes the terminating null, so the field takes four characters, as the
        // template test checks.
        TimeDelay = new TEdit(this, 114, 5);
    }
    LPCSTR GetClassName() override { return "Setup"; }
    void GetWindowClass(WNDCLASS& AWndClass) override
    {
        // The base goes first: it fills in the structure, including the hInstance that the icon is
        // loaded from.
        TDialog::GetWindowClass(AWndClass);
        AWndClass.hIcon = LoadIcon(AWndClass.hInstance, "setico");
    }
    TListBox* FileList;
    TListBox* SelFiles;
    TListBox* DirList;
    TEdit* TimeDelay;
};

class SetupApp : public TApplication {
public:
    SetupApp() : TApplication("Setup", program(), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL) {}
    // Only makes the object; its window exists once InitInstance has returned, which is when the
    // fixture reads the handle.
    void InitMainWindow() override { MainWindow = new SetupDialog; }
};

class SetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The screen has to be up before the application creates a window.
        const Result<void> started = screen::screen_start();
        ASSERT_TRUE(started.ok()) << started.refusal().reason();
        m_app = std::make_unique<SetupApp>();
        m_app->InitInstance();
        // Stops here on a failed start, before HWindow is read from a main window that may not be
        // usable.
        ASSERT_EQ(m_app->Status, 0) << window_error();
        m_dialog = m_app->MainWindow->HWindow;
    }
    void TearDown() override
    {
        // The application goes first, then the events its windows left behind are handled, so they
        // don't run into the next test.
        m_app.reset();
        screen::pump_events();
    }
    HWND control(int id) { return GetDlgItem(m_dialog, id); }
    bool focus_on(int id)
    {
        // The focus is kept twice, by the window layer and by Qt, and both must name the control.
        // Events are pumped on every try, as a focus change may still be queued.
        return wait_until([&] {
            screen::pump_events();
            return GetFocus() == control(id) && probe::has_qt_focus(control(id));
        }, std::chrono::seconds(5), std::chrono::milliseconds(2));
    }
    std::unique_ptr<SetupApp> m_app;
    HWND m_dialog = nullptr;
};

TEST_F(SetupDialogTest, the_template_makes_its_nineteen_controls)
{
    ASSERT_NE(probe::widget_kind(m_dialog), probe::WidgetKind::none);
    EXPECT_EQ(probe::window_title(m_dialog), "Tavrin Setup");
    const probe::FrameHints frame = probe::frame_hints(m_dialog);
    EXPECT_TRUE(frame.fixed_size);
    EXPECT_TRUE(frame.has_icon);  // the class icon SETICO
    // Counts all children; the table below looks up thirteen of them by id.
    EXPECT_EQ(probe::child_widgets(m_dialog).size(), 19u);

    using Kind = probe::WidgetKind;
    struct Expected {
        int id;
        Kind kind;
        const char* text;
    };
    const Expected controls[] = {
        {104, Kind::push_button, "Add ->"}, {105, Kind::push_button, "<- Rem"},
        {106, Kind::push_button, "Add All ->"}, {107, Kind::push_button, "<- Rem All"},
        {1, Kind::push_button, "OK"}, {2, Kind::push_button, "CANCEL"}, {110, Kind::push_button, "Help"},
        {102, Kind::list, ""}, {111, Kind::list, ""}, {108, Kind::list, ""},
        {114, Kind::edit, ""}, {150, Kind::label, ""}, {160, Kind::label, ""},
    };
    for (const Expected& e : controls) {
        const Kind kind = probe::widget_kind(control(e.id));
        ASSERT_NE(kind, Kind::none) << e.id;
        EXPECT_EQ(kind, e.kind) << e.id;
        // Text is compared for push buttons only; the empty strings in the other rows are not
        // checked.
        if (kind == Kind::push_button) {
            EXPECT_EQ(probe::widget_text(control(e.id)), e.text) << e.id;
        }
    }
    // the focus starts on "Add ->", which is then the default button; OK is not
    EXPECT_TRUE(probe::is_default_button(control(104)));
    // The default mark follows the focus from button to button, so OK has to be without it while
    // "Add ->" has the focus.
    EXPECT_FALSE(probe::is_default_button(control(1)));
    for (int list : {102, 111, 108})
        EXPECT_EQ(probe::focus_taking(control(list)), probe::FocusTaking::strong) << list;  // Tab reaches them
    // Every list scrolls sideways when a row is wider than it, with or without WS_HSCROLL.
    for (int list : {102, 111, 108})
        EXPECT_TRUE(probe::scrolls_sideways_as_needed(control(list))) << list;
    EXPECT_EQ(probe::max_length(control(114)), 4);
}

TEST_F(SetupDialogTest, the_title_picture_is_bitmap_1160_centred)
{
    HWND title = control(160);
    ASSERT_EQ(probe::widget_kind(title), probe::WidgetKind::label);
    EXPECT_EQ(probe::pixmap_size(title), (probe::Box{0, 0, 160, 75}));
    EXPECT_TRUE(probe::label_centred(title));
}

TEST_F(SetupDialogTest, tab_goes_round_the_buttons_the_lists_and_the_delay_field)
{
    // Qt gives the keyboard focus only to a widget in the active window, so the dialog is
    // activated before the first key.
    ASSERT_TRUE(probe::activate(m_dialog));
    ASSERT_TRUE(focus_on(104));
    // Eleven presses, the last back on 104, which shows that the order closes into a ring. Each
    // stop is awaited before the next press, because the key goes to whatever has the focus then.
    for (int id : {105, 106, 107, 1, 2, 110, 102, 111, 114, 108, 104}) {
        ASSERT_TRUE(probe::press_in_focus(probe::Key::tab));
        EXPECT_TRUE(focus_on(id)) << "Tab to " << id;
    }
    // Backwards from 104, the last three stops before it come in reverse.
    for (int id : {108, 114, 111}) {
        ASSERT_TRUE(probe::press_in_focus(probe::Key::backtab, {.shift = true}));
        EXPECT_TRUE(focus_on(id)) << "Shift+Tab to " << id;
    }
}

}  // namespace

namespace {

// The template is laid out for the old system font: with the desktop's font every label
// still shows its whole text, and none covers a neighbouring control.
TEST_F(SetupDialogTest, every_label_shows_its_whole_text_beside_its_neighbours)
{
    ASSERT_NE(probe::widget_kind(m_dialog), probe::WidgetKind::none);
    const std::vector<probe::ChildView> children = probe::child_widgets(m_dialog);
    int labels = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const probe::ChildView& label = children[i];
        const std::string& text = label.text;
        // Labels without text have nothing to cut off, so they are neither measured nor counted.
        if (label.kind != probe::WidgetKind::label || text.empty())
            continue;
        ++labels;
        EXPECT_LE(probe::text_advance(label.hwnd, text), label.geometry.width) << text;
        // A label's font may be smaller than the desktop's, but not below four fifths of it: with
        // 10 points on the desktop, at least 8. Otherwise a tiny font would pass the width check.
        EXPECT_GE(label.font_points, 0.8 * probe::desktop_font_points()) << text;
        // Compared with children of every kind, not only labels; the label itself is left out,
        // since it would overlap itself.
        for (std::size_t j = 0; j < children.size(); ++j) {
            if (j == i)
                continue;
            EXPECT_FALSE(probe::intersects(label.geometry, children[j].geometry))
                << text << " covers " << children[j].class_name;
        }
    }
    // Without this count the test would also pass if no label had been found and the loop had
    // checked nothing.
    EXPECT_EQ(labels, 6);  // the template's six labels with text
}

}  // namespace
