#pragma once

#include <QObject>

#include <optional>

class QComboBox;

// A combo box's change of selection as the user makes it: `changed` follows a pick
// that selects another item. Re-picking the selected item from the list is no
// change, and the wheel turns the box only while it has the focus, so a wheel
// passing over the window changes nothing. Program writes of the index raise nothing.
class ComboChoice : public QObject {
    Q_OBJECT

public:
    // Watches `box` and lives as long as it.
    explicit ComboChoice(QComboBox* box);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* box_;
    // The selection when the list opened; cleared by any change of the index. The
    // box raises `activated` for every pick from its list, and only for changes otherwise.
    std::optional<int> indexAtPopup_;
};
