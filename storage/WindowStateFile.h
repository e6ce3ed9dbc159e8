#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// window.dat: where the window stood when it last closed, whether it was expanded and
// whether it showed the list area, kept beside setting.dat (whose fourteen lines stay as
// the Windows program wrote them). Plain ASCII, one "key: value" line each, CR LF line
// ends, as the program writes it:
//
//     Left: 120
//     Top: 80
//     Expanded: 1
//     List_Area: 1
//
// Left and Top are the top left corner of the window's frame in the desktop's
// coordinates (Qt's device-independent pixels); Expanded and List_Area are 0 or 1. A
// window that had no place to keep writes no Left and Top, and one without the list
// area no List_Area line, so the file is what it was before there was a list area.
//
// The file is the program's own convenience, not the user's data, so it is read
// leniently and quietly: each line is taken by its key, in any order, a later line of
// a key over an earlier one; a line that is not one of the four keys with a whole
// decimal value (32 bits; 0 or 1 for Expanded and List_Area) is passed over; a place
// needs both Left and Top. A file that is missing, cannot be read or is damaged gives what its good
// lines hold, and never a message.

struct WindowPlace {
    int32_t left = 0;
    int32_t top = 0;

    bool operator==(const WindowPlace&) const = default;
};

struct WindowState {
    std::optional<WindowPlace> place;  // none: the window takes its default place
    bool expanded = false;
    bool listArea = false;

    bool operator==(const WindowState&) const = default;
};

std::string FormatWindowState(const WindowState& state);
WindowState ParseWindowState(std::string_view bytes);

// The state the file holds; the default state when there is nothing to read.
WindowState ReadWindowState(const std::string& path);
// Replaces the file whole (FileReplacement); false, without a message, when it cannot be written.
bool SaveWindowState(const std::string& path, const WindowState& state);

}  // namespace storage
