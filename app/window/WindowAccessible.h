#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology learns of the window beyond each control's own interface:
// the form is a window (a frame to AT-SPI) rather than a plain pane, and each value of
// the slot summary is labelled by its caption, as the labels beside the edits label
// their fields. A label's buddy is the field its shortcut focuses, which a value is not:
// a value names its caption in the layout instead, by the dynamic property
// "accessibleLabelledBy" (the caption's object name, a sibling). The layout sets it
// before any text, so before Qt first asks for either label's interface, which it keeps.

// The factory Qt asks for those interfaces; nothing for other objects.
QAccessibleInterface* CreateWindowAccessible(const QString& className, QObject* object);
