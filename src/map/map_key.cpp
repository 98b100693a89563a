/*
 * Builds the key as a blue tool window with four children: a spacer strip, the "Miles" title, a
 * label holding the drawn scale bar, and the place-name label along the bottom. SetUpMapKey sizes
 * the window from the screen facts and sets placenameHeight_; SetNowAt later reuses that height
 * and the window height, so it depends on set-up having run. Keys, the context menu and mouse
 * presses leave the key as signals.
 */
#include "map/map_key.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "frame/app_frame.h"
#include "frame/window_style.h"

TMapKey::TMapKey(frame::AppFrame& frame) : frame_(frame) {
  setObjectName(QStringLiteral("MapKey"));
  frame::StyleToolWindow(*this);
  // The keyboard stays with the screen below; the key passes its keys on anyway.
  setAttribute(Qt::WA_ShowWithoutActivating);
  frame::SetWindowColours(*this, theme::kWindowBlue);
  Spacer = new QWidget(this);
  MilesTitle = new QLabel(QStringLiteral("Miles"), this);
  MilesTitle->setAlignment(Qt::AlignCenter);
  MileScale = new QLabel(this);
  Placename = new QLabel(this);
  Placename->setObjectName(QStringLiteral("Placename"));
  Placename->setAlignment(Qt::AlignCenter);
  Placename->setWordWrap(true);
  for (QLabel* label : {MilesTitle, Placename}) frame::SetWindowColours(*label, theme::kWindowBlue);
}

void TMapKey::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

QImage TMapKey::DrawScale(int width, int height) {
  // Each side is at least 1, so a zero or negative size still gives a valid image to fill and
  // paint.
  QImage scale(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  scale.fill(theme::kWindowBlue);
  // n whole 73-pixel segments fit after a 20-pixel margin, and o centres them. For a width of 400:
  // n = 380 / 73 = 5, o = (400 - 365) / 2 = 17, so the ticks run from 17 to 382.
  const int n = (width - 20) / 73;
  const int o = (width - 73 * n) / 2;
  QPainter painter(&scale);
  painter.setPen(QPen(theme::kWindowText, 2));
  for (int i = 0; i < n; ++i) {
    painter.setBrush(i % 2 == 0 ? Qt::NoBrush : QBrush(theme::kWindowText));
    // Each box covers exactly 73 columns and rows 0 to 8. Even segments are hollow and odd ones
    // solid.
    painter.drawRect(QRect(QPoint(o + 73 * i, 0), QPoint(o + 73 * (i + 1) - 1, 8)));
  }
  QFont font(theme::kTextFamily);
  font.setPointSize(8);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  // n segments have n + 1 ticks, labelled 0, 10, 20 and so on. Each label is centred on its tick
  // by half its advance and set 10 pixels down, below the bar.
  for (int i = 0; i <= n; ++i) {
    const QString label = QString::number(10 * i);
    const int x = o + 73 * i - metrics.horizontalAdvance(label) / 2;
    painter.drawText(QPoint(x, 10 + metrics.ascent()), label);
  }
  return scale;
}

void TMapKey::SetUpMapKey() {
  if (frame_.Quitting()) return;
  // Quitting is tested again once the environment check has run.
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;
  const frame::StartupFacts& facts = frame_.Facts();
  const int top = facts.ScaleY(512);
  const int width = facts.ScreenWidth() / 2;
  // The window starts at scaled x 104 and scaled y 512, is half the screen wide, and reaches the
  // bottom of the screen.
  setGeometry(facts.ScaleX(104), top, width, facts.ScreenHeight() - top);
  Spacer->setGeometry(0, 0, width, facts.ScaleY(3));
  MilesTitle->setFont(theme::PixelFont(theme::kTextFamily, facts.ScaleX(13), true));
  MilesTitle->setGeometry(0, Spacer->height(), width, facts.ScaleY(20));
  placenameHeight_ = facts.ScaleY(38);
  Placename->setFont(theme::PixelFont(theme::kTextFamily, facts.ScaleX(13)));
  // The name label sits on the bottom edge at full height; the scale gets whatever lies between
  // the title and that label.
  Placename->setGeometry(0, height() - placenameHeight_, width, placenameHeight_);
  const int scaleHeight = height() - placenameHeight_ - MilesTitle->y() - MilesTitle->height();
  MileScale->setGeometry(0, MilesTitle->y() + MilesTitle->height(), width, scaleHeight);
  MileScale->setPixmap(QPixmap::fromImage(DrawScale(width, scaleHeight)));
}

void TMapKey::SetNowAt(const QString& name) {
  const QString text = QStringLiteral("Now at: ") + name;
  Placename->setText(text);
  const QFontMetrics metrics(Placename->font());
  const bool oneLine = metrics.horizontalAdvance(text) <= Placename->width();
  // A one-line name gets two thirds of the height, still anchored to the bottom: with
  // placenameHeight_ at 38 that is 25 pixels.
  const int h = oneLine ? placenameHeight_ * 2 / 3 : placenameHeight_;
  Placename->setGeometry(0, height() - h, Placename->width(), h);
}

void TMapKey::keyPressEvent(QKeyEvent* event) {
  emit keyPressed(event);
}

void TMapKey::keyReleaseEvent(QKeyEvent* event) {
  emit keyReleased(event);
}

void TMapKey::contextMenuEvent(QContextMenuEvent* event) {
  emit menuRequested(event->globalPos());
}

void TMapKey::mousePressEvent(QMouseEvent* event) {
  // The base class handles the press first, then the signal is sent.
  QWidget::mousePressEvent(event);
  emit mousePressed();
}
