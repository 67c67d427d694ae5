// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourChooser.h"

#include <QDialogButtonBox>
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

Colour FromQColor(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return static_cast<Colour>(rgb.red()) | static_cast<Colour>(rgb.green()) << 8 |
           static_cast<Colour>(rgb.blue()) << 16;
}

namespace {

constexpr int CellWidth = 20;
constexpr int CellHeight = 17;
constexpr int CellGap = 4;

constexpr Colour Rgb(uint32_t rgb) { return ColourFromPixel(rgb); }

QColor ToQColor(Colour colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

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

ColourGrid::ColourGrid(int columns, QList<std::optional<Colour>> cells, QWidget* parent)
    : QWidget(parent), columns_(columns), cells_(std::move(cells))
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

QSize ColourGrid::sizeHint() const
{
    const int rows = (Count() + columns_ - 1) / columns_;
    return {columns_ * (CellWidth + CellGap) + CellGap, rows * (CellHeight + CellGap) + CellGap};
}

QRect ColourGrid::CellRect(int index) const
{
    const int row = index / columns_;
    const int column = index % columns_;
    return {CellGap + column * (CellWidth + CellGap), CellGap + row * (CellHeight + CellGap), CellWidth, CellHeight};
}

int ColourGrid::CellAt(QPoint position) const
{
    for (int i = 0; i < Count(); ++i)
        if (CellRect(i).adjusted(-CellGap / 2, -CellGap / 2, CellGap / 2, CellGap / 2).contains(position))
            return i;
    return -1;
}

void ColourGrid::Select(int index)
{
    if (index >= 0 && (index >= Count() || !cells_[index]))
        return;
    selected_ = index;
    update();
    if (index >= 0)
        emit Chosen(index);
}

void ColourGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < Count(); ++i) {
        const QRect cell = CellRect(i);
        if (i == selected_) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1, hasFocus() ? Qt::DotLine : Qt::SolidLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(-3, -3, 2, 2));
        }
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(cells_[i] ? QBrush(ToQColor(*cells_[i])) : palette().base());
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
}

void ColourGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Select(CellAt(event->position().toPoint()));
}

void ColourGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int cell = CellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell >= 0 && cells_[cell]) {
        Select(cell);
        emit Activated(cell);
    }
}

void ColourGrid::keyPressEvent(QKeyEvent* event)
{
    const int from = std::max(selected_, 0);
    int to = -1;
    switch (event->key()) {
    case Qt::Key_Left: to = from - 1; break;
    case Qt::Key_Right: to = from + 1; break;
    case Qt::Key_Up: to = from - columns_; break;
    case Qt::Key_Down: to = from + columns_; break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (to >= 0 && to < Count())
        Select(to);
    event->accept();
}

TColorChooser::TColorChooser(const QColor& initial, QWidget* parent) : QDialog(parent), current_(initial.toRgb())
{
    setObjectName(QStringLiteral("ColourChooser"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QList<std::optional<Colour>> basic(BasicColours.begin(), BasicColours.end());
    basic_ = new ColourGrid(BasicColumns, basic, this);
    // The custom slots hold nothing: there is no editor to fill them.
    custom_ = new ColourGrid(BasicColumns, QList<std::optional<Colour>>(CustomSlots), this);
    custom_->setEnabled(false);
    basicLabel_ = new QLabel(this);
    basicLabel_->setBuddy(basic_);
    customLabel_ = new QLabel(this);
    defineCustom_ = new QPushButton(this);
    defineCustom_->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(basic_, &ColourGrid::Chosen, this, [this](int i) { current_ = ToQColor(BasicColours[i]); });
    connect(basic_, &ColourGrid::Activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(basicLabel_);
    layout->addWidget(basic_);
    layout->addWidget(customLabel_);
    layout->addWidget(custom_);
    layout->addWidget(defineCustom_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Retranslate();
    SetCurrentColor(initial);
    basic_->setFocus();
}

void TColorChooser::SetCurrentColor(const QColor& colour)
{
    current_ = colour.toRgb();
    const auto found = std::find(BasicColours.begin(), BasicColours.end(), FromQColor(colour));
    basic_->Select(found == BasicColours.end() ? -1 : static_cast<int>(found - BasicColours.begin()));
    current_ = colour.toRgb();
}

void TColorChooser::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TColorChooser::Retranslate()
{
    setWindowTitle(tr("Colour"));
    basicLabel_->setText(tr("&Basic colours:"));
    customLabel_->setText(tr("&Custom colours:"));
    defineCustom_->setText(tr("&Define Custom Colours >>"));
    basic_->setAccessibleName(tr("Basic colours"));
    custom_->setAccessibleName(tr("Custom colours"));
}

bool TColorDialog::Execute(QWidget* window)
{
    TColorChooser dialog(ToQColor(Color), window);
    if (ExecModal(dialog) != QDialog::Accepted)
        return false;
    Color = FromQColor(dialog.CurrentColor());
    return true;
}

}  // namespace zelbrin::platform
