// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourChooser.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "Desktop.h"

namespace zelbrin::platform {

// Lets the user pick a colour from a fixed table in a modal dialog. TColorDialog::Execute builds a
// TColorChooser, which holds two ColourGrid widgets; the basic grid reports a pick through Chosen,
// which sets current_, and a double click through Activated, which accepts the dialog. Execute
// reads the colour back only after acceptance. The accessible classes present a grid to a screen
// reader as a list and read its state live, so a swatch's index means the same in the grid, its
// events and the tables of colours and names.
Colour FromQColor(const QColor& colour) { return ColourFromRgb(colour.rgb()); }

namespace {

// CellRect and sizeHint both build on these: swatches repeat every 24 pixels across and every 21
// down.
constexpr int CellWidth = 20;
constexpr int CellHeight = 17;
constexpr int CellGap = 4;

// The basic colours' table, written short.
constexpr Colour Rgb(uint32_t rgb) { return ColourFromRgb(rgb); }

QColor ToQColor(Colour colour) { return QColor(static_cast<QRgb>(RgbFromColour(colour))); }

// Must equal the context in the QT_TRANSLATE_NOOP entries below, since a translation is found by
// context and text together. ColourGrid uses it to look up names that are filed under the dialog.
constexpr const char* ChooserContext = "zelbrin::platform::TColorChooser";

// One swatch of a grid, as a screen reader sees it: a list item named by its colour.
class SwatchAccessible : public QAccessibleInterface {
public:
    SwatchAccessible(ColourGrid* grid, int index) : grid_(grid), index_(index) {}

    // A screen reader may still hold the interface after the widget has gone. The QPointer is null
    // by then, so the methods that read a cell test this first.
    bool isValid() const override { return grid_ && index_ < grid_->Count(); }
    // A swatch is no QObject, so its window and parent have to be supplied from the grid.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? grid_->CellName(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = grid_->CellRect(index_);
        // Accessibility works in screen coordinates, so the corner is mapped and the size kept.
        return {grid_->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        // An empty slot or a swatch of a disabled grid is reported as disabled and cannot be
        // selected or focused.
        const bool usable = grid_->isEnabled() && grid_->CellColour(index_).has_value();
        state.disabled = !usable;
        state.focusable = usable;
        state.selectable = usable;
        state.selected = grid_->Selected() == index_;
        // The widget focus belongs to the grid as a whole; the selected swatch stands for it.
        state.focused = state.selected && grid_->hasFocus();
        state.invisible = !grid_->isVisible();
        return state;
    }

private:
    QPointer<ColourGrid> grid_;
    int index_;
};

// The grid as a list of its swatches. The swatches' interfaces live in
// Qt's registry for as long as the grid's.
class ColourGridAccessible : public QAccessibleWidget {
public:
    explicit ColourGridAccessible(ColourGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~ColourGridAccessible() override
    {
        // Registered interfaces belong to Qt's registry and would stay there after the grid's own
        // interface is gone. as_const keeps the loop from detaching the hash.
        for (const QAccessible::Id id : std::as_const(swatches_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Grid()->Count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= Grid()->Count())
            return nullptr;
        // A swatch's interface is made at the first request and its id kept, so later requests
        // return the same object. indexOfChild relies on that, as it compares pointers.
        auto found = swatches_.constFind(index);
        if (found == swatches_.cend())
            found = swatches_.insert(index, QAccessible::registerAccessibleInterface(new SwatchAccessible(Grid(), index)));
        return QAccessible::accessibleInterface(*found);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Looks only among swatches that child() has already handed out; any other interface gives
        // -1.
        for (auto it = swatches_.cbegin(); it != swatches_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates. Only the swatch itself counts here, so a point in
        // the gap between two gives null, whereas CellAt shares the gap out between them.
        const QPoint local = Grid()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < Grid()->Count(); ++i)
            if (Grid()->CellRect(i).contains(local))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // With no swatch selected there is no focused child, and the focus stays with the grid
        // itself.
        return Grid()->hasFocus() && Grid()->Selected() >= 0 ? child(Grid()->Selected()) : nullptr;
    }

private:
    ColourGrid* Grid() const { return static_cast<ColourGrid*>(widget()); }

    mutable QHash<int, QAccessible::Id> swatches_;
};

QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object)
{
    // The text must stay equal to the class's full name, or the grid loses its list of swatches.
    // Null for any other class leaves the object to Qt's other factories.
    if (className == QLatin1String("zelbrin::platform::ColourGrid") && object && object->isWidgetType())
        return new ColourGridAccessible(static_cast<ColourGrid*>(object));
    return nullptr;
}

}  // namespace

// Written as 0xRRGGBB: light tints, full colours, darker shades, greys and white last.
const std::array<Colour, TColorChooser::BasicColumns * TColorChooser::BasicRows> TColorChooser::BasicColours = {
    Rgb(0xFF8080), Rgb(0xFFFF80), Rgb(0x80FF80), Rgb(0x00FF80), Rgb(0x80FFFF), Rgb(0x0080FF), Rgb(0xFF80C0), Rgb(0xFF80FF),
    Rgb(0xFF0000), Rgb(0xFFFF00), Rgb(0x80FF00), Rgb(0x00FF40), Rgb(0x00FFFF), Rgb(0x0080C0), Rgb(0x8080C0), Rgb(0xFF00FF),
    Rgb(0x804040), Rgb(0xFF8040), Rgb(0x00FF00), Rgb(0x008080), Rgb(0x004080), Rgb(0x8080FF), Rgb(0x800040), Rgb(0xFF0080),
    Rgb(0x800000), Rgb(0xFF8000), Rgb(0x008000), Rgb(0x008040), Rgb(0x0000FF), Rgb(0x0000A0), Rgb(0x800080), Rgb(0x8000FF),
    Rgb(0x400000), Rgb(0x804000), Rgb(0x004000), Rgb(0x004040), Rgb(0x000080), Rgb(0x000040), Rgb(0x400040), Rgb(0x400080),
    Rgb(0x000000), Rgb(0x808000), Rgb(0x808040), Rgb(0x808080), Rgb(0x408080), Rgb(0xC0C0C0), Rgb(0x400040), Rgb(0xFFFFFF),
};

// In the order of BasicColours.
const std::array<const char*, TColorChooser::BasicColumns * TColorChooser::BasicRows> TColorChooser::BasicColourNames = {
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "light red"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "light yellow"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "light green"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "spring green"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "light cyan"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "sky blue"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "pink"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "light magenta"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "red"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "yellow"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "lime green"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "bright green"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "cyan"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "ocean blue"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "greyish blue"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "magenta"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "brownish red"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "light orange"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "green"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "teal"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "dark sky blue"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "lavender blue"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "wine red"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "deep pink"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "dark red"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "orange"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "dark green"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "sea green"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "blue"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "deep blue"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "purple"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "violet"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "very dark red"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "brown"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "very dark green"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "dark teal"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "navy blue"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "very dark blue"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "very dark purple"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "indigo"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "black"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "olive"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "greyish olive"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "grey"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "greyish teal"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "light grey"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "very dark purple"),
    QT_TRANSLATE_NOOP("zelbrin::platform::TColorChooser", "white"),
};

ColourGrid::ColourGrid(int columns, QList<std::optional<Colour>> cells, QWidget* parent, QList<const char*> names)
    : QWidget(parent), columns_(columns), cells_(std::move(cells)), names_(std::move(names))
{
    // The initialiser of the static runs once, for the first grid made, and so before a screen
    // reader can ask about one.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(GridAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    // sizeHint uses the column and cell counts, which the initialiser list has already set.
    setFixedSize(sizeHint());
}

QString ColourGrid::CellName(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    // An index out of range gives an empty name, but an empty slot is announced in words.
    if (!cells_[index])
        return QCoreApplication::translate(ChooserContext, "empty slot");
    const QColor colour = ToQColor(*cells_[index]);
    // The mask drops the alpha byte, which would otherwise add two digits in front. Padding to six
    // digits keeps leading zeros: 0x000040 becomes "#000040".
    const QString hex = QStringLiteral("#%1").arg(colour.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    // The names may be fewer than the cells, or absent as for the custom grid; the hex value then
    // stands alone. A named cell reads like "red, #FF0000".
    if (index >= names_.size() || !names_[index])
        return hex;
    //: A colour swatch for a screen reader: its plain name, then its hex value.
    return QCoreApplication::translate(ChooserContext, "%1, %2")
        .arg(QCoreApplication::translate(ChooserContext, names_[index]), hex);
}

QSize ColourGrid::sizeHint() const
{
    // Division rounded up, so that a part-filled last row counts: 48 cells in 8 columns give 55 /
    // 8 = 6 rows, 49 give 7. Six such rows make a grid of 196 by 130 pixels, with one gap more
    // than cells in each direction for the outer margin.
    const int rows = (Count() + columns_ - 1) / columns_;
    return {columns_ * (CellWidth + CellGap) + CellGap, rows * (CellHeight + CellGap) + CellGap};
}

QRect ColourGrid::CellRect(int index) const
{
    // Cells are numbered along the rows. In 8 columns index 10 is row 1, column 2, with its corner
    // at (52, 25). The index is not checked here.
    const int row = index / columns_;
    const int column = index % columns_;
    return {CellGap + column * (CellWidth + CellGap), CellGap + row * (CellHeight + CellGap), CellWidth, CellHeight};
}

int ColourGrid::CellAt(QPoint position) const
{
    // Each cell is widened by half a gap on all sides, so neighbours meet without overlap: the
    // first takes x from 2 to 25, the second from 26. A point in the outermost margin gives -1.
    for (int i = 0; i < Count(); ++i)
        if (CellRect(i).adjusted(-CellGap / 2, -CellGap / 2, CellGap / 2, CellGap / 2).contains(position))
            return i;
    return -1;
}

void ColourGrid::Select(int index)
{
    // -1 is allowed and clears the selection. An empty slot or an index out of range leaves the
    // selection as it was.
    if (index < -1 || index >= Count() || (index >= 0 && !cells_[index]))
        return;
    const bool changed = selected_ != index;
    selected_ = index;
    update();
    // Select emits no signal, so the dialog can set the swatch from code without being told of a
    // choice; Choose is the way in for the user.
    if (changed)
        AnnounceSelected(true);
}

void ColourGrid::Choose(int index)
{
    // Select may refuse the index, so Chosen goes out only if the swatch is now the selected one,
    // even if it already was. A click on the outer margin arrives as -1: the selection is cleared
    // without a signal and the dialog keeps its colour.
    Select(index);
    if (index >= 0 && selected_ == index)
        emit Chosen(index);
}

void ColourGrid::AnnounceSelected(bool selectionChanged)
{
    if (selected_ < 0)
        return;
    // A changed selection is announced with or without focus, but the focus event only when the
    // grid has it. The child number in both events is the index that ColourGridAccessible::child
    // takes.
    if (selectionChanged) {
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(selected_);
        QAccessible::updateAccessibility(&selection);
    }
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(selected_);
        QAccessible::updateAccessibility(&focus);
    }
}

void ColourGrid::focusInEvent(QFocusEvent* event)
{
    // The base class repaints the widget, which turns the selection frame from solid to dotted.
    QWidget::focusInEvent(event);
    // Qt announces the grid itself after this handler; the swatch follows it.
    QTimer::singleShot(0, this, [this] { AnnounceSelected(false); });
}

void ColourGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < Count(); ++i) {
        const QRect cell = CellRect(i);
        if (i == selected_) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1, hasFocus() ? Qt::DotLine : Qt::SolidLine));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size. For the
            // first cell, x from 4 to 23, the frame's sides fall on 1 and 26: two clear pixels
            // from the swatch and still short of the next one at 28.
            painter.drawRect(cell.adjusted(-3, -3, 2, 2));
        }
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(cells_[i] ? QBrush(ToQColor(*cells_[i])) : palette().base());
        // Taking one pixel off makes up for the same effect, so the outline fills the cell
        // exactly.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
}

void ColourGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Choose(CellAt(event->position().toPoint()));
}

void ColourGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int cell = CellAt(event->position().toPoint());
    // Qt sends this event in place of the second press. Choose comes first, so that the dialog has
    // the colour before Activated accepts it; the margin and empty slots do nothing.
    if (event->button() == Qt::LeftButton && cell >= 0 && cells_[cell]) {
        Choose(cell);
        emit Activated(cell);
    }
}

void ColourGrid::keyPressEvent(QKeyEvent* event)
{
    // With nothing selected the keys count from the first swatch, so Right goes to index 1.
    const int from = std::max(selected_, 0);
    int to = -1;
    switch (event->key()) {
    // Left and Right run on across row ends: from 8 in a grid of 8 columns, Left goes to 7, the
    // end of the row above.
    case Qt::Key_Left: to = from - 1; break;
    case Qt::Key_Right: to = from + 1; break;
    case Qt::Key_Up: to = from - columns_; break;
    case Qt::Key_Down: to = from + columns_; break;
    default:
        // The base class ignores keys it has no use for, which lets Enter and Escape reach the
        // dialog.
        QWidget::keyPressEvent(event);
        return;
    }
    // A step off the grid is dropped, not wrapped: Up from 3 would be -5 and Down from 45 would be
    // 53 of 48.
    if (to >= 0 && to < Count())
        Choose(to);
    // Accepted even when nothing moved, or the dialog would take the arrow key at the grid's edge
    // and move the focus to another control.
    event->accept();
}

TColorChooser::TColorChooser(const QColor& initial, QWidget* parent, const QString& title)
    : QDialog(parent), title_(title), current_(initial.toRgb())
{
    setObjectName(QStringLiteral("ColourChooser"));
    // CustomizeWindowHint switches off the default window decorations, so the title bar and close
    // button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QList<std::optional<Colour>> basic(BasicColours.begin(), BasicColours.end());
    basic_ = new ColourGrid(BasicColumns, basic, this, QList<const char*>(BasicColourNames.begin(), BasicColourNames.end()));
    // The custom slots hold nothing: there is no editor to fill them.
    custom_ = new ColourGrid(BasicColumns, QList<std::optional<Colour>>(CustomSlots), this);
    custom_->setEnabled(false);
    basicLabel_ = new QLabel(this);
    basicLabel_->setBuddy(basic_);
    customLabel_ = new QLabel(this);
    // Its buddy makes its "&" a mnemonic, not a letter; the disabled grid ignores it.
    customLabel_->setBuddy(custom_);
    defineCustom_ = new QPushButton(this);
    defineCustom_->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The grid was filled from BasicColours in order, so its index serves for the table as well.
    connect(basic_, &ColourGrid::Chosen, this, [this](int i) { current_ = ToQColor(BasicColours[i]); });
    connect(basic_, &ColourGrid::Activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(basicLabel_);
    layout->addWidget(basic_);
    layout->addWidget(customLabel_);
    layout->addWidget(custom_);
    layout->addWidget(defineCustom_);
    layout->addWidget(buttons);
    // The dialog keeps to the size its contents need and cannot be resized; it adapts when a
    // translation changes the length of the labels.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Must come after the labels, grids and button are made, as it sets the text of them all.
    Retranslate();
    SetCurrentColor(initial);
    // The arrow keys then work at once, without a Tab to the grid.
    basic_->setFocus();
}

void TColorChooser::SetCurrentColor(const QColor& colour)
{
    current_ = colour.toRgb();
    // A colour outside the table stays in current_ with no swatch selected, so OK returns it as it
    // came. Of equal entries the first is found: 0x400040 stands at 38 and 46, and 38 is selected.
    const auto found = std::find(BasicColours.begin(), BasicColours.end(), FromQColor(colour));
    basic_->Select(found == BasicColours.end() ? -1 : static_cast<int>(found - BasicColours.begin()));
}

void TColorChooser::changeEvent(QEvent* event)
{
    // Sent by Qt when a translator is installed or removed. The swatches' names need no refresh,
    // since CellName translates them at each request.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TColorChooser::Retranslate()
{
    // A title given by the caller is shown as it is; only the default is translated.
    setWindowTitle(title_.isEmpty() ? tr("Colour") : title_);
    basicLabel_->setText(tr("&Basic colours:"));
    customLabel_->setText(tr("&Custom colours:"));
    defineCustom_->setText(tr("&Define Custom Colours >>"));
    basic_->setAccessibleName(tr("Basic colours"));
    custom_->setAccessibleName(tr("Custom colours"));
}

bool TColorDialog::Execute(QWidget* window)
{
    TColorChooser dialog(ToQColor(Color), window, Title);
    // Color is written only on acceptance, so after a cancel or a closed window it keeps its
    // former value.
    if (ExecModal(dialog) != QDialog::Accepted)
        return false;
    Color = FromQColor(dialog.CurrentColor());
    return true;
}

}  // namespace zelbrin::platform
