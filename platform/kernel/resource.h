// The program's own resources: bitmaps, icons, cursors and dialog templates compiled into it.
// Provides: ResourceType, ResourceEntry, register_resources, find_resource.
// Not provided: string tables, menus, accelerators; resources of other modules.
//
// The resource compiler (tools/rc) turns a program's resource script into a table of
// entries and registers it before main runs. Bitmaps are stored as BMP files, icons and
// cursors as ICO/CUR files, dialog templates as the text of their DIALOG statement.
#pragma once

#include "platform/wintypes.h"

enum class ResourceType { bitmap, icon, cursor, dialog };

struct ResourceEntry {
    ResourceType type;
    const char* name;  // upper case; null for a numbered resource
    unsigned id;       // for a numbered resource
    const unsigned char* data;
    std::size_t size;
};

// Adds a table; the entries must live for the whole run (the generated tables are static).
void register_resources(const ResourceEntry* entries, std::size_t count);

// By name (letter case ignored, "#123" names number 123) or by MAKEINTRESOURCE number.
// The instance is accepted for the old call shape; a program has one module. Null if absent.
const ResourceEntry* find_resource(HINSTANCE instance, LPCSTR name, ResourceType type);
