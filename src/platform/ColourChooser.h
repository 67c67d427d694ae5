// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour chooser and the window's colour choice on it. Names after the
// platform's dialog and Qt's (TColorChooser, CurrentColor) keep "Color".
#include <QColor>
#include <QDialog>
#include <QList>
#include <QObject>
#include <QWidget>
#include <array>
#include <optional>

#include "Colour.h"

class QLabel;
class QPushButton;

namespace zelbrin::platform {

// A Qt colour as the picture's colour (its red, green and blue).
Colour FromQColor(const QColor& colour);

class ColourGrid;

// The colour chooser: 48 solid basic colours and 16 custom slots that
// nothing fills, with no editor that can be opened. It keeps nothing between
// runs and writes no file.
class TColorChooser : public QDialog {
    Q_OBJECT
public:
    static constexpr int BasicColumns = 8;
    static constexpr int BasicRows = 6;
    static constexpr int CustomSlots = 16;
    // The standard colour dialog's 48, row by row. 0x400040 stands twice, as
    // there (cells 38 and 46): a chooser opened on it selects cell 38.
    static const std::array<Colour, BasicColumns * BasicRows> BasicColours;
    // Plain names of the basic colours, in English (translated in this class's context).
    static const std::array<const char*, BasicColumns * BasicRows> BasicColourNames;

    // Opens on `initial`: its swatch is selected when it is a basic colour.
    // Titled `title`, or "Colour" when it is empty.
    TColorChooser(const QColor& initial, QWidget* parent, const QString& title = {});

    // The colour OK returns: the selected swatch's, or the one it opened on.
    QColor CurrentColor() const { return current_; }
    // Selects the (first) swatch of a basic colour; any other colour is kept without a swatch.
    void SetCurrentColor(const QColor& colour);

    ColourGrid* BasicGrid() const { return basic_; }
    ColourGrid* CustomGrid() const { return custom_; }
    QPushButton* DefineCustomButton() const { return defineCustom_; }
    QLabel* CustomLabel() const { return customLabel_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QString title_;
    QColor current_;
    ColourGrid* basic_;
    ColourGrid* custom_;
    QPushButton* defineCustom_;
    QLabel* basicLabel_;
    QLabel* customLabel_;
};

// A grid of colour swatches; an empty slot shows no colour and cannot be
// chosen. A screen reader sees a list whose items are the swatches, each
// named by its colour; moving the selection raises its focus and selection.
class ColourGrid : public QWidget {
    Q_OBJECT
public:
    // `names` are the swatches' plain names in English, one per cell (may be empty).
    ColourGrid(int columns, QList<std::optional<Colour>> cells, QWidget* parent, QList<const char*> names = {});

    int Count() const { return static_cast<int>(cells_.size()); }
    std::optional<Colour> CellColour(int index) const { return cells_[index]; }
    // What a screen reader says for a swatch: "dark red, #800000", or "empty slot".
    QString CellName(int index) const;
    int Columns() const { return columns_; }
    // The selected swatch, or -1.
    int Selected() const { return selected_; }
    // Selects swatch `index`, or none for -1, without raising Chosen; an
    // empty slot or any other index changes nothing.
    void Select(int index);
    // Where swatch `index` lies, in the grid's coordinates.
    QRect CellRect(int index) const;

    QSize sizeHint() const override;

signals:
    // The user selected a swatch: a click, an arrow key or a double click.
    void Chosen(int index);
    void Activated(int index);  // double click or Enter on a swatch

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int CellAt(QPoint position) const;
    // The user's selection: Select, then Chosen when a swatch is selected.
    void Choose(int index);
    // Tells a screen reader the selected swatch now has the focus.
    void AnnounceSelected(bool selectionChanged);

    int columns_;
    QList<std::optional<Colour>> cells_;
    QList<const char*> names_;
    int selected_ = -1;
};

// The window's colour choice, run on the chooser above.
class TColorDialog : public QObject {
    Q_OBJECT
public:
    explicit TColorDialog(QObject* owner) : QObject(owner) {}

    // The colour the dialog opens on; after OK, the colour chosen.
    Colour Color = clBlack;
    // The chooser's title, naming what the colour is for; "Colour" when empty.
    QString Title;

    // Shows the chooser modally over `window`; true when the user chose a colour.
    bool Execute(QWidget* window);
};

}  // namespace zelbrin::platform
