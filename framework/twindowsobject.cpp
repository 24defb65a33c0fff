#include "framework/twindowsobject.h"

#include "framework/tapplication.h"
#include "platform/user/message.h"
#include "platform/user/resources.h"
#include "platform/user/syscolor.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const object_property = "OWL.Object";
TWindowsObject* creation_window = nullptr;

LPSTR copy_text(LPCSTR text)
{
    if (text == nullptr || IS_INTRESOURCE(text))
        return nullptr;
    const std::size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

}  // namespace

void set_creation_window(TWindowsObject* object) { creation_window = object; }

TWindowsObject* object_for(HWND hwnd)
{
    return static_cast<TWindowsObject*>(GetProp(hwnd, object_property));
}

LRESULT CALLBACK StdWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    TWindowsObject* object = object_for(hwnd);
    if (object == nullptr && creation_window != nullptr) {
        object = creation_window;
        creation_window = nullptr;
        object->Bind(hwnd);
    }
    if (object == nullptr)
        return DefWindowProc(hwnd, message, wparam, lparam);
    return object->HandleMessage(message, wparam, lparam);
}

const TResponseEntry<TWindowsObject> TWindowsObject::ResponseTable[] = {
    RESPONSE(WM_CLOSE, WMClose),
    RESPONSE(WM_DESTROY, WMDestroy),
    RESPONSE(WM_NCDESTROY, WMNCDestroy),
    END_RESPONSE_TABLE;

TWindowsObject::TWindowsObject(TWindowsObject* AParent, HINSTANCE AModule)
    : Parent(AParent), hModule(AModule)
{
    if (hModule == nullptr && Application != nullptr)
        hModule = Application->hInstance;
    if (Parent != nullptr)
        Parent->m_children.push_back(this);
}

TWindowsObject::~TWindowsObject()
{
    if (HWindow != nullptr) {
        HWND hwnd = HWindow;
        Unbind();  // the window's last messages go to its default processing
        DestroyWindow(hwnd);
    }
    while (!m_children.empty())
        delete m_children.back();  // each child takes itself off the list
    if (Parent != nullptr) {
        auto& siblings = Parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (Application != nullptr && Application->MainWindow == this)
        Application->MainWindow = nullptr;
    if (Application != nullptr && Application->KBHandlerWnd == this)
        Application->KBHandlerWnd = nullptr;
    if (creation_window == this)
        creation_window = nullptr;
    delete[] Title;
}

TApplication* TWindowsObject::GetApplication() const { return Application; }

void TWindowsObject::SetCaption(LPCSTR ATitle)
{
    char* copy = copy_text(ATitle);
    delete[] Title;
    Title = copy;
    if (HWindow != nullptr)
        SetWindowText(HWindow, Title ? Title : "");
}

LPCSTR TWindowsObject::GetClassName() { return "OWLWindow31"; }

void TWindowsObject::GetWindowClass(WNDCLASS& AWndClass)
{
    AWndClass = WNDCLASS{};
    AWndClass.style = CS_HREDRAW | CS_VREDRAW;
    AWndClass.lpfnWndProc = StdWndProc;
    AWndClass.hInstance = hModule;
    AWndClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    AWndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    AWndClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    AWndClass.lpszMenuName = nullptr;
    AWndClass.lpszClassName = GetClassName();
}

BOOL TWindowsObject::Register()
{
    WNDCLASS existing;
    if (GetClassInfo(hModule, GetClassName(), &existing))
        return TRUE;
    WNDCLASS wanted;
    GetWindowClass(wanted);
    wanted.lpszClassName = GetClassName();
    return RegisterClass(&wanted) != 0;
}

BOOL TWindowsObject::CanClose()
{
    for (TWindowsObject* child : m_children) {
        if (child->HWindow != nullptr && !child->CanClose())
            return FALSE;
    }
    return TRUE;
}

void TWindowsObject::CloseWindow()
{
    const bool main = Application != nullptr && Application->MainWindow == this;
    if (main ? Application->CanClose() : CanClose())
        ShutDownWindow();
}

void TWindowsObject::ShutDownWindow()
{
    Destroy();
    delete this;
}

void TWindowsObject::Destroy()
{
    if (HWindow != nullptr)
        DestroyWindow(HWindow);
}

void TWindowsObject::Show(int ShowCmd)
{
    if (HWindow != nullptr)
        ShowWindow(HWindow, ShowCmd);
}

void TWindowsObject::SetupWindow() {}

void TWindowsObject::DefWndProc(TMessage& Msg)
{
    Msg.Result = CallWindowProc(DefaultProc, Msg.Receiver, Msg.Message, Msg.WParam, Msg.LParam);
}

void TWindowsObject::DefCommandProc(TMessage& Msg) { DefWndProc(Msg); }
void TWindowsObject::DefChildProc(TMessage& Msg) { DefWndProc(Msg); }

void TWindowsObject::Bind(HWND hwnd)
{
    HWindow = hwnd;
    SetProp(hwnd, object_property, this);
}

void TWindowsObject::Unbind()
{
    if (HWindow == nullptr)
        return;
    RemoveProp(HWindow, object_property);
    if (m_subclassed)
        SetWindowLongPtr(HWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefaultProc));
    m_subclassed = false;
    HWindow = nullptr;
}

void TWindowsObject::AttachHandle(HWND hwnd)
{
    if (!IsWindow(hwnd) || object_for(hwnd) != nullptr)
        return;
    Bind(hwnd);
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hwnd, GWLP_WNDPROC));
    if (previous != StdWndProc) {
        DefaultProc = previous;
        SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StdWndProc));
        m_subclassed = true;
    }
}

void TWindowsObject::DetachHandle() { Unbind(); }

TWindowsObject* TWindowsObject::ChildWithId(int Id) const
{
    for (TWindowsObject* child : m_children) {
        if (child->GetId() == Id)
            return child;
    }
    return nullptr;
}

bool TWindowsObject::DispatchResponse(UINT Key, TMessage& Msg)
{
    return RunResponse<TWindowsObject>(this, ResponseTable, Key, Msg);
}

LRESULT TWindowsObject::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    TMessage msg{};
    msg.Receiver = HWindow;
    msg.Message = Message;
    msg.WParam = WParam;
    msg.LParam = LParam;
    msg.Result = 0;
    // the response may delete this object: after it, only `msg` is used
    if (Message == WM_COMMAND)
        DispatchCommand(msg);
    else if (!DispatchResponse(Message, msg))
        DefWndProc(msg);
    return msg.Result;
}

// Child notifications carry the control's handle and code in lParam; commands carry 0.
void TWindowsObject::DispatchCommand(TMessage& Msg)
{
    const UINT id = LOWORD(static_cast<DWORD>(Msg.WParam));
    const HWND control = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(Msg.LP.Lo));
    if (control != nullptr) {
        TWindowsObject* child = object_for(control);
        if (child != nullptr && child != this && child->DispatchResponse(NF_FIRST + Msg.LP.Hi, Msg))
            return;
        if (!DispatchResponse(ID_FIRST + id, Msg))
            DefChildProc(Msg);
        return;
    }
    // keyboard commands (Enter, Escape in a dialog) also reach the responses by control id
    if (!DispatchResponse(CM_FIRST + id, Msg) && !DispatchResponse(ID_FIRST + id, Msg))
        DefCommandProc(Msg);
}

void TWindowsObject::WMClose(TMessage&) { CloseWindow(); }

void TWindowsObject::WMDestroy(TMessage& Msg)
{
    if (Application != nullptr && Application->MainWindow == this)
        PostQuitMessage(Application->Status);
    DefWndProc(Msg);
}

void TWindowsObject::WMNCDestroy(TMessage& Msg)
{
    DefWndProc(Msg);
    Unbind();
}
