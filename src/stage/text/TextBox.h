// A box of plain text on the stage: labels, panels of long texts, and the editable text objects
// of the canvas. Its text is never read as markup. It lays out several lines with or without
// word wrap, can size itself to its text (growing right and down from its top-left corner), and
// when editable takes typing, the clipboard and an input method's composed text while it holds
// the stage's keyboard focus. Like every node it is owned by its parent.
#pragma once

#include "stage/display/Node.h"
#include "stage/text/ComposedText.h"
#include "stage/text/GivenLineBreaks.h"
#include "stage/text/PointerSelection.h"
#include "stage/text/TextFormat.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QTextCursor>
#include <QVariant>
#include <memory>
#include <vector>

class QInputMethodEvent;
class QTextCharFormat;
class QTextDocument;

namespace stage {

enum class AntiAliasType {
    Normal, // the platform's usual glyph smoothing
    Advanced, // smoothing preferred even where the platform would not, for readable small text
};

enum class GridFitType {
    None, // glyph outlines as designed
    Pixel, // glyphs fitted to the pixel grid in both directions: crisp text
    Subpixel, // fitted vertically only
};

class TextBox : public Node {
    Q_OBJECT
public:
    // The empty margin between the box's edge and its text.
    static constexpr qreal TEXT_MARGIN = 2;

    TextBox();
    ~TextBox() override;

    // --- Text ------------------------------------------------------------------------------
    // The text exactly as given: every character, no-break spaces and line and paragraph
    // separators included, and each line break as it was given ("\n", "\r\n", "\r" or
    // U+2029). A break typed or pasted is "\n". Indexes count a break as one character.
    QString text() const;
    // Replaces the text, in the default format, and puts the caret at its end.
    void setText(const QString& text);
    int length() const;

    // --- Formats ---------------------------------------------------------------------------
    // The format of text typed, pasted or set from now on.
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    // Applies `format` to the characters from `begin` up to (not including) `end`; an `end` of
    // -1 means the end of the text. Out-of-range indexes are clamped.
    void setTextFormat(const TextFormat& format, int begin = 0, int end = -1);
    // The format of the character at `index`, or the default format where there is none.
    TextFormat textFormatAt(int index) const;

    // --- Rendering -------------------------------------------------------------------------
    // With embedded fonts, format font names are looked up among the fonts the app ships only
    // (a name that is not one of them draws with the first embedded font); with device fonts,
    // among every font.
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool embedded);
    AntiAliasType antiAliasType() const { return _antiAlias; }
    void setAntiAliasType(AntiAliasType type);
    GridFitType gridFitType() const { return _gridFit; }
    void setGridFitType(GridFitType type);

    // --- Size and layout -------------------------------------------------------------------
    qreal width() const { return _width; }
    qreal height() const { return _height; }
    // The box's size. With auto-size on, the box still follows its text: without word wrap in
    // both directions, with word wrap in height only (the width is the wrapping width).
    void setSize(qreal width, qreal height);
    void setWidth(qreal width) { setSize(width, _height); }
    void setHeight(qreal height) { setSize(_width, height); }
    bool autoSize() const { return _autoSize; }
    void setAutoSize(bool on);
    // A single-line box takes no Enter and turns pasted or composed line breaks into spaces.
    bool multiline() const { return _multiline; }
    void setMultiline(bool on);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool on);
    // How each line stands across the box: Qt::AlignLeft (at the start), AlignHCenter or
    // AlignRight.
    Qt::Alignment alignment() const { return _alignment; }
    void setAlignment(Qt::Alignment horizontal);
    // The size of the laid-out text itself, without the 2-unit margin around it.
    qreal textWidth() const;
    // The metrics of the font that text in `format` is drawn with in this box, for measuring
    // text without laying it out.
    QFontMetricsF fontMetrics(const TextFormat& format) const;
    qreal textHeight() const;
    // Where the laid-out lines stand in the box (this node's coordinates), aligned as they are;
    // empty for an empty text.
    QRectF textRect() const;

    // --- Interaction -----------------------------------------------------------------------
    // An editable box takes typing, cutting, pasting and composed input while it has focus.
    bool editable() const { return _editable; }
    void setEditable(bool on);
    // A selectable box takes focus on a press and lets the pointer place the caret and drag a
    // selection. Code may set the selection and the focus of any box.
    bool selectable() const { return _selectable; }
    void setSelectable(bool on);

    // --- Looks -----------------------------------------------------------------------------
    bool background() const { return _background; }
    void setBackground(bool on);
    Argb backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(Argb rgb);
    bool border() const { return _border; }
    void setBorder(bool on);
    Argb borderColor() const { return _borderColor; }
    void setBorderColor(Argb rgb);

    // --- Focus, caret and selection --------------------------------------------------------
    // Focus itself is the stage's (Stage::setFocus); this box only listens to it.
    bool hasFocus() const;
    int caretIndex() const;
    int selectionBeginIndex() const;
    int selectionEndIndex() const;
    // Selects from `anchor` to `caret` (either order), clamped to the text; the caret ends at
    // `caret`. setSelection(i, i) places the caret at i.
    void setSelection(int anchor, int caret);
    // Leaves the caret where it is and drops the rest of the selection.
    void collapseSelection();
    void selectAll();
    QString selectedText() const;
    // The index of the character whose box holds `localPoint` (this node's coordinates), or -1
    // where there is no character.
    int charIndexAtPoint(const QPointF& localPoint) const;
    // The caret place nearest to `localPoint`, inside the text or not.
    int cursorPositionAt(const QPointF& localPoint) const;
    // Selects the word at `index`; nothing changes where no word is.
    void selectWordAt(int index);

    // --- Clipboard (the system's) ----------------------------------------------------------
    void copy() const;
    // Cut and paste change the text only in an editable box. Pasting takes plain text only.
    void cut();
    void paste();

    // --- Input method ----------------------------------------------------------------------
    // The window host forwards the input method's events and queries for the focused box
    // (QEvent::InputMethod and QEvent::InputMethodQuery sent to this node do the same).
    // Rectangles in the answers are in stage units.
    void inputMethodEvent(const QInputMethodEvent& event);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    bool event(QEvent* event) override;

signals:
    // After every change of the text, by the user or by code.
    void textChanged();
    // After the caret or the selection moved; the host then updates the input method.
    void selectionChanged();
    void focusIn();
    void focusOut();

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;
    bool hitContent(const QPointF& localPoint) const override;
    void stageChanged(Stage* stage) override;

private:
    // Editing, as the keys and the input method drive it (TextBoxEditing.cpp,
    // TextBoxInputMethod.cpp); the pointer's part is PointerSelection's.
    void onKey(const KeyEvent& event);
    bool moveCaret(int key, bool extend, bool control);
    // Replaces the selection with `text` in the default format, as a user's edit.
    void insertText(const QString& text);
    void removeSelectionOrChar(QTextCursor::MoveOperation direction, bool word);
    QString fitLineBreaks(const QString& text) const;
    void clearPreedit();

    // The caret or selection changed: repaint and notify.
    void selectionMoved();
    // The text changed: lay out, resize, repaint and notify.
    void textEdited();
    void relayout();
    void refreshFonts();
    QTextCharFormat charFormat(const TextFormat& format) const;
    QRectF caretRect(int position) const;
    void onFocusChanged(Node* previous, Node* current);

    std::unique_ptr<QTextDocument> _doc;
    QTextCursor _cursor;
    // Kept in step with every change of the document's text, by whatever edit.
    GivenLineBreaks _lineBreaks;
    TextFormat _defaultFormat;
    bool _embedFonts = false;
    AntiAliasType _antiAlias = AntiAliasType::Normal;
    GridFitType _gridFit = GridFitType::Pixel;
    qreal _width = 100, _height = 100;
    bool _autoSize = false;
    bool _multiline = false;
    bool _wordWrap = false;
    Qt::Alignment _alignment = Qt::AlignLeft;
    bool _editable = false;
    bool _selectable = true;
    bool _background = false;
    Argb _backgroundColor = 0xFFFFFF;
    bool _border = false;
    Argb _borderColor = 0x000000;
    ComposedText _composed;
    QPointer<Stage> _stage;
    QMetaObject::Connection _focusConnection;
    PointerSelection _pointerSelection {*this};
};

} // namespace stage
