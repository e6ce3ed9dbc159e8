#include "app/preview/PreviewClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#include "app/preview/ClipboardText.h"
#include "app/widgets/GenerationProgress.h"
#include "app/widgets/WaitCursor.h"
#include "series/SeriesContract.h"

void PreviewClipboard::SetText(const QByteArray& text)
{
    ReleaseOffered();
    text_ = text;
    takenAsItIs_.reset();
}

bool PreviewClipboard::Share(std::string_view part, ClipboardText& text) const
{
    if (part.size() <= kCopiedSelectionBytes && part.size() != static_cast<std::size_t>(text_.size()))
        return false;
    if (!takenAsItIs_)
        takenAsItIs_ = text.TakesAsItIs(std::string_view(text_.constData(), static_cast<std::size_t>(text_.size())));
    if (!*takenAsItIs_ && !text.TakesAsItIs(part))
        return false;
    text.SharePart(text_, part);
    return true;
}

void PreviewClipboard::Copy(std::string_view part, QWidget& owner) const
{
    try {
        // The Copy button's own path: the same formats and line ends.
        ClipboardText text;
        if (!Share(part, text) && !CopyWithProgress(part, text, owner))
            return;
        text.PutOnClipboard();
    } catch (const series::SeriesTooLarge&) {
        // No memory for the copy: the clipboard keeps what it had.
        QApplication::beep();
    }
}

bool PreviewClipboard::CopyWithProgress(std::string_view part, ClipboardText& text, QWidget& owner) const
{
    // The bytes stay where they are while the window's messages run, whatever happens to the view.
    const QByteArray kept = text_;
    const WaitCursor wait;
    GenerationProgress progress(owner.window(), true, QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしています..."));
    text.Begin(part.size());
    for (std::size_t done = 0; done < part.size();) {
        const std::size_t piece = std::min(kRewrittenPieceBytes, part.size() - done);
        text.Append(part.data() + done, piece);
        done += piece;
        if (!progress.Report(static_cast<int64_t>(done), static_cast<int64_t>(part.size()), true) || !owner.isVisible())
            return false;
    }
    return true;
}

void PreviewClipboard::Offer(std::string_view part)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection() || part.empty())
        return;
    try {
        ClipboardText text;
        const bool shared = Share(part, text);
        if (!shared) {
            if (part.size() > kCopiedSelectionBytes)
                return;
            text.Begin(part.size());
            text.Append(part.data(), part.size());
        }
        const QMimeData* held = text.PutOnClipboard(QClipboard::Selection);
        offered_ = shared ? held : nullptr;
    } catch (const series::SeriesTooLarge&) {
        // No memory for a copy: the selection stays with its owner.
    }
}

void PreviewClipboard::ReleaseOffered()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* offered = offered_;
    offered_ = nullptr;
    if (!offered || clipboard->mimeData(QClipboard::Selection) != offered)
        return;
    const QByteArray shared = offered->data(QStringLiteral("text/plain"));
    if (static_cast<std::size_t>(shared.size()) > kCopiedSelectionBytes) {
        clipboard->clear(QClipboard::Selection);
        return;
    }
    ClipboardText copied;
    copied.Begin(static_cast<uint64_t>(shared.size()));
    copied.Append(shared.constData(), static_cast<std::size_t>(shared.size()));
    copied.PutOnClipboard(QClipboard::Selection);
}
