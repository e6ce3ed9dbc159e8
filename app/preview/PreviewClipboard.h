#pragma once

#include <QByteArray>
#include <QPointer>

#include <cstddef>
#include <optional>
#include <string_view>

class ClipboardText;
class QMimeData;
class QWidget;

// What of the preview's text reaches the clipboard and the primary selection, and how.
// The whole text and a long part of it share the text's bytes where no line end needs
// rewriting; a short part is copied; a long copy that must rewrite line ends shows its
// progress; a long primary selection that cannot share is not offered.
class PreviewClipboard {
public:
    // A part of the text up to this length reaches the clipboard or the primary selection
    // as a copy of its own: cheap, and it keeps no replaced text alive there. A longer part
    // shares the text's bytes where no line end needs rewriting, as the whole text always
    // does; a longer primary selection that cannot share is not offered, as copying it at
    // every move of the mouse or the keys would hold the window.
    static constexpr std::size_t kCopiedSelectionBytes = std::size_t{1024} * 1024;
    // Bytes a rewriting copy takes between two looks at the window's messages.
    static constexpr std::size_t kRewrittenPieceBytes = std::size_t{4} * 1024 * 1024;

    // The text whose parts are taken from now on (the buffer is shared, not copied).
    // The primary selection may share the old text, which it should not keep alive on
    // its own: a short part is copied, a long one given up.
    void SetText(const QByteArray& text);

    // `part` of the text into `text` as it lies in the text, when it is the whole text or
    // a long part of it and no line end in it needs rewriting for the clipboard; false,
    // and nothing taken, otherwise.
    bool Share(std::string_view part, ClipboardText& text) const;
    // Puts `part` on the clipboard as the Copy button puts a list there, shared or copied
    // with the progress shown over `owner`; beeps when there is no memory for it.
    void Copy(std::string_view part, QWidget& owner) const;
    // Makes `part`, a selection the user made, the primary selection, where there is one.
    void Offer(std::string_view part);

private:
    // `part` copied into `text`, its line ends rewritten as the clipboard takes them, a
    // piece at a time with the window's messages handled and the progress dialog of long
    // work; false when the user cancelled or `owner` was hidden meanwhile.
    bool CopyWithProgress(std::string_view part, ClipboardText& text, QWidget& owner) const;
    void ReleaseOffered();

    QByteArray text_;
    // Whether the whole text reaches the clipboard as it is; found when first needed.
    mutable std::optional<bool> takenAsItIs_;
    // The primary selection offered from the text, while the clipboard still holds it.
    QPointer<const QMimeData> offered_;
};
