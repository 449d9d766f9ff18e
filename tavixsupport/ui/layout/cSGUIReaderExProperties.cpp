// The half of the layout reader that turns one node's options into a widget.

#include <filesystem>

#include "engine/widget/BitmapFontWidget.h"
#include "engine/widget/Button.h"
#include "engine/widget/CharMapWidget.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/DragPanel.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/LabelWidget.h"
#include "engine/widget/LoadingBar.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/TextField.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

using namespace engine;

namespace {

// The numbers are those stored as resourceType in a newer layout's picture record, so they must
// not be renumbered.
enum class ResourceType { File = 0, Frame = 1 };

uint8_t readByte(Json value, int fallback) {
    // The clamp has to come before the cast, which would wrap: 300 gives 255 instead of 44, and -1
    // gives 0 instead of 255.
    return static_cast<uint8_t>(std::clamp(value.integer(fallback), 0, 255));
}

/// The keys `prefix` + "R", "G" and "B".
Color3 readColor(Json options, const std::string& prefix, int fallback) {
    // The fallback works for each channel on its own: with only "colorR" present as 10 and a
    // fallback of 255, the result is 10, 255, 255.
    return {readByte(options[prefix + "R"], fallback), readByte(options[prefix + "G"], fallback),
            readByte(options[prefix + "B"], fallback)};
}

/// The keys `prefix` + "Width" and "Height", when both are there.
std::optional<Size> readSize(Json options, const std::string& prefix) {
    const Json width = options[prefix + "Width"];
    const Json height = options[prefix + "Height"];
    // One key alone counts as no size, so the caller leaves the present size as it is and does not
    // set half of it.
    if (!width.exists() || !height.exists()) return std::nullopt;
    return Size{width.real(), height.real()};
}

Size readInnerSize(Json options) {
    return {options["innerWidth"].real(), options["innerHeight"].real()};
}

Rect readCapInsets(Json options) {
    return {options["capInsetsX"].real(), options["capInsetsY"].real(), options["capInsetsWidth"].real(),
            options["capInsetsHeight"].real()};
}

template <class Kind>
void readNineSlice(Kind& widget, Json options) {
    // Without the flag the widget stays untouched, and a "scale9" size in the options is ignored.
    if (!options["scale9Enable"].boolean()) return;
    widget.setNineSlice(true);
    widget.setCapInsets(readCapInsets(options));
    // Replaces the size from "width" and "height", which build has already set through the common
    // properties.
    if (const auto size = readSize(options, "scale9")) widget.setSize(*size);
}

}  // namespace

// Makes a widget and fills it in a fixed order: common properties, those of its kind, then colour,
// opacity, anchor and flips, which therefore override whatever the kind's reader did to them. The
// reader is a template argument, so that every instance has the same signature and fits into one
// table, although the readers take different widget classes.
template <class Kind, auto ReadProperties>
Widget* cSGUIReaderEx::build(Json options) {
    Kind* widget = create<Kind>();
    setPropsForWidgetFromJsonDictionary(*widget, options);
    (this->*ReadProperties)(*widget, options);
    setColorPropsForWidgetFromJsonDictionary(*widget, options);
    return widget;
}

// Works depth first: a widget gets all its properties before its children are built and added, in
// the order of the file.
Widget* cSGUIReaderEx::widgetFromJsonDictionary(Json node) {
    using Self = cSGUIReaderEx;
    // Maps a layout's class name to its builder. A new kind needs an entry here and a reader that
    // accepts a reference to that kind. PageView can borrow the reader of Panel because it
    // converts to one, while Button and LabelWidget each serve two class names with different
    // readers.
    static const std::map<std::string_view, Widget* (Self::*)(Json)> kBuilders{
        {"Button", &Self::build<Button, &Self::setPropsForButtonFromJsonDictionary>},
        {"CheckBox", &Self::build<CheckBox, &Self::setPropsForCheckBoxFromJsonDictionary>},
        {"DragPanel", &Self::build<DragPanel, &Self::setPropsForDragPanelFromJsonDictionary>},
        {"ImageView", &Self::build<ImageView, &Self::setPropsForImageViewFromJsonDictionary>},
        {"Label", &Self::build<LabelWidget, &Self::setPropsForLabelFromJsonDictionary>},
        {"LabelAtlas", &Self::build<CharMapWidget, &Self::setPropsForLabelAtlasFromJsonDictionary>},
        {"LabelBMFont", &Self::build<BitmapFontWidget, &Self::setPropsForLabelBMFontFromJsonDictionary>},
        {"LoadingBar", &Self::build<LoadingBar, &Self::setPropsForLoadingBarFromJsonDictionary>},
        {"PageView", &Self::build<PageView, &Self::setPropsForPanelFromJsonDictionary>},
        {"Panel", &Self::build<Panel, &Self::setPropsForPanelFromJsonDictionary>},
        {"ScrollView", &Self::build<ScrollPanel, &Self::setPropsForScrollViewFromJsonDictionary>},
        {"Slider", &Self::build<Slider, &Self::setPropsForSliderFromJsonDictionary>},
        {"TextArea", &Self::build<LabelWidget, &Self::setPropsForTextAreaFromJsonDictionary>},
        {"TextButton", &Self::build<Button, &Self::setPropsForTextButtonFromJsonDictionary>},
        {"TextField", &Self::build<TextField, &Self::setPropsForTextFieldFromJsonDictionary>},
    };
    const auto builder = kBuilders.find(node["classname"].text());
    // An unknown class drops the whole branch, since the children of the node are not visited.
    if (builder == kBuilders.end()) return nullptr;
    Widget* widget = (this->*builder->second)(node["options"]);
    for (const Json child : node["children"]) widget->addChild(widgetFromJsonDictionary(child));
    return widget;
}

PictureSource cSGUIReaderEx::fileInDirectory(const std::string& name) const {
    // Without this test an empty name would turn into the path of the folder itself.
    if (name.empty()) return {};
    // Folds detours, so that a file has one name whichever layout refers to it: "ui/main/" with
    // "../common/a.png" gives "ui/common/a.png". The generic form uses forward slashes on every
    // platform.
    return std::filesystem::path(m_directory + name).lexically_normal().generic_string();
}

PictureSource cSGUIReaderEx::readPicture(Json options, const std::string& key, const char* recordKey) const {
    if (m_oldFormat) {
        const std::string name = options[key].text();
        // One flag covers the whole node, so in an older layout its pictures are either all frames
        // or all files. A frame's name is used as it stands, without the directory.
        if (options["useMergedTexture"].boolean()) return {name, PictureSource::Kind::Frame};
        return fileInDirectory(name);
    }
    // The key "normal" leads to the record "normalData"; recordKey is for records that are not
    // named in this way.
    const Json record = options[recordKey ? recordKey : key + "Data"];
    // Here each picture chooses for itself between file and frame. A number other than 0 or 1
    // matches no case and gives the empty source.
    switch (static_cast<ResourceType>(record["resourceType"].integer())) {
        case ResourceType::File: return fileInDirectory(record["path"].text());
        case ResourceType::Frame: return {record["path"].text(), PictureSource::Kind::Frame};
    }
    return {};
}

std::string cSGUIReaderEx::readFile(Json options, const std::string& key) const {
    // Bypasses readPicture, where "useMergedTexture" could turn the name into a frame.
    if (m_oldFormat) return fileInDirectory(options[key].text()).name;
    const PictureSource source = readPicture(options, key);
    // A frame is not a file of its own, so it gives the empty string, which the callers take as
    // nothing to load.
    return source.kind == PictureSource::Kind::File ? source.name : "";
}

void cSGUIReaderEx::readFont(Label& label, Json options) const {
    // The label's present size is the fallback, so a missing key changes nothing.
    label.setFontSize(options["fontSize"].real(label.fontSize()));
    // GetMapFont may return the very pointer it was given when the name has no mapping, so the
    // text has to live until setFontName is done. Keep this as one expression.
    if (options["fontName"].isString()) label.setFontName(GetMapFont(options["fontName"].text().c_str()));
    // A size of zero or less leaves the stroke setting of the label alone.
    if (const float stroke = options["strokeSize"].real(); stroke > 0) {
        label.enableStroke(readColor(options, "strokeColor", 0), stroke);
    }
}

void cSGUIReaderEx::readBackground(Panel& panel, Json options) const {
    // The fill is replaced as a whole. "colorType" is cast without a check, so the numbers in the
    // files are tied to PanelFill::Kind. A missing "bgColorOpacity" gives 0, a fully transparent
    // fill, whereas a widget's own opacity falls back to 255.
    panel.setFill({.kind = static_cast<PanelFill::Kind>(options["colorType"].integer()),
                   .solid = readColor(options, "bgColor", 0),
                   .gradientStart = readColor(options, "bgStartColor", 0),
                   .gradientEnd = readColor(options, "bgEndColor", 0),
                   .gradientDirection = {options["vectorX"].real(), options["vectorY"].real()},
                   .opacity = readByte(options["bgColorOpacity"], 0)});
    // Panels have their own switch, apart from the "scale9Enable" that readNineSlice tests, but
    // the insets come from the same four keys.
    panel.setBackgroundNineSlice(options["backGroundScale9Enable"].boolean());
    panel.setBackgroundCapInsets(readCapInsets(options));
    panel.setBackground(readPicture(options, "backGroundImage"));
}

void cSGUIReaderEx::setPropsForWidgetFromJsonDictionary(Widget& widget, Json options) {
    // Falls back to what the new widget already has, so a missing key keeps the default of its
    // kind.
    widget.setIgnoresSize(options["ignoreSize"].boolean(widget.ignoresSize()));
    widget.setSize({options["width"].real(), options["height"].real()});
    widget.setTag(options["tag"].integer());
    widget.setActionTag(options["actiontag"].integer());
    widget.setTouchEnabled(options["touchAble"].boolean());
    // All nodes without a name share "default", so a search for that name cannot tell them apart.
    widget.setName(options["name"].text("default"));
    widget.setPosition({options["x"].real(), options["y"].real()});
    // Scale falls back to 1 and visibility to true, so a node that leaves these keys out is shown
    // at its normal size.
    widget.setScaleX(options["scaleX"].real(1));
    widget.setScaleY(options["scaleY"].real(1));
    widget.setRotation(options["rotation"].real());
    widget.setVisible(options["visible"].boolean(true));
    widget.setZOrder(options["ZOrder"].integer());
}

void cSGUIReaderEx::setColorPropsForWidgetFromJsonDictionary(Widget& widget, Json options) {
    // With none of these keys, the widget is opaque, white in tint and anchored at its middle.
    widget.setOpacity(readByte(options["opacity"], 255));
    widget.setColor(readColor(options, "color", 255));
    widget.setAnchor({options["anchorPointX"].real(0.5f), options["anchorPointY"].real(0.5f)});
    widget.setFlippedX(options["flipX"].boolean());
    widget.setFlippedY(options["flipY"].boolean());
}

void cSGUIReaderEx::setPropsForButtonFromJsonDictionary(Button& button, Json options) {
    readNineSlice(button, options);
    button.setPictures(readPicture(options, "normal"), readPicture(options, "pressed"),
                       readPicture(options, "disabled"));
}

void cSGUIReaderEx::setPropsForTextButtonFromJsonDictionary(Button& button, Json options) {
    // Pictures and nine-slice settings are read just as for a plain button; the title is added on
    // top.
    setPropsForButtonFromJsonDictionary(button, options);
    readFont(button.title(), options);
    button.setText(options["text"].text());
    // The title has its own "textColor" keys. The "color" keys apply to the whole button and are
    // read later, by build.
    button.setTitleColor(readColor(options, "textColor", 255));
}

void cSGUIReaderEx::setPropsForCheckBoxFromJsonDictionary(CheckBox& box, Json options) {
    // A layout can name five pictures: the pressed state has a box but no mark of its own.
    box.setPictures({.box = readPicture(options, "backGroundBox"),
                     .pressedBox = readPicture(options, "backGroundBoxSelected"),
                     .mark = readPicture(options, "frontCross"),
                     .disabledBox = readPicture(options, "backGroundBoxDisabled"),
                     .disabledMark = readPicture(options, "frontCrossDisabled")});
}

void cSGUIReaderEx::setPropsForImageViewFromJsonDictionary(ImageView& image, Json options) {
    readNineSlice(image, options);
    image.setPicture(readPicture(options, "fileName"));
}

void cSGUIReaderEx::setPropsForLabelFromJsonDictionary(LabelWidget& label, Json options) {
    // Read for the class "Label" only; a "TextArea" is the same widget but does not look at this
    // key.
    label.setTouchScaleEnabled(options["touchScaleEnable"].boolean());
    readFont(label.label(), options);
    label.setText(options["text"].text());
}

void cSGUIReaderEx::setPropsForTextAreaFromJsonDictionary(LabelWidget& label, Json options) {
    readFont(label.label(), options);
    // Needs both "areaWidth" and "areaHeight"; otherwise the label keeps the area it has.
    if (const auto area = readSize(options, "area")) label.setAreaSize(*area);
    // Both alignments are cast without a check, so the numbers in the files depend on the order of
    // the enumerators.
    label.label().setHorizontalAlign(static_cast<HorizontalAlign>(options["hAlignment"].integer()));
    label.label().setVerticalAlign(static_cast<VerticalAlign>(options["vAlignment"].integer()));
    label.setText(options["text"].text());
}

void cSGUIReaderEx::setPropsForLabelAtlasFromJsonDictionary(CharMapWidget& label, Json options) {
    // All five keys or nothing: when one is missing, the label gets neither a character map nor a
    // text.
    for (const char* key : {"stringValue", "charMapFile", "itemWidth", "itemHeight", "startCharMap"}) {
        if (!options[key].exists()) return;
    }
    const std::string file = readFile(options, "charMapFile");
    // Also reached when a newer layout names a frame, and here too the text is left unset.
    if (file.empty()) return;
    // Only the first character counts: "0" and "0123" both make the map start at '0'.
    label.setCharMap(file, options["itemWidth"].integer(), options["itemHeight"].integer(),
                     options["startCharMap"].text()[0]);
    label.setText(options["stringValue"].text());
}

void cSGUIReaderEx::setPropsForLabelBMFontFromJsonDictionary(BitmapFontWidget& label, Json options) {
    // The text is set even when no font file is named, unlike in the reader for "LabelAtlas".
    if (const std::string file = readFile(options, "fileName"); !file.empty()) label.setFontFile(file);
    label.setText(options["text"].text());
}

void cSGUIReaderEx::setPropsForTextFieldFromJsonDictionary(TextField& field, Json options) {
    TextFieldLabel& label = field.label();
    readFont(label, options);
    label.setPlaceholder(options["placeHolder"].text());
    field.setText(options["text"].text());
    if (const auto size = readSize(options, "touchSize")) field.setTouchSize(*size);
    // "maxLength" has no effect unless the switch is on. TextField2Ex later copies this limit and
    // the password flag from the label, but not the mask.
    if (options["maxLengthEnable"].boolean()) label.setMaxLength(options["maxLength"].integer());
    label.setPassword(options["passwordEnable"].boolean());
    label.setMask(options["passwordStyleText"].text());
}

void cSGUIReaderEx::setPropsForPanelFromJsonDictionary(Panel& panel, Json options) {
    // Clipping is read for Panel and PageView only; the scroll and drag readers call
    // readBackground directly and do not look at "clipAble".
    panel.setClipping(options["clipAble"].boolean());
    readBackground(panel, options);
}

void cSGUIReaderEx::setPropsForScrollViewFromJsonDictionary(ScrollPanel& view, Json options) {
    readBackground(view, options);
    view.setInnerSize(readInnerSize(options));
    // The same key holds a LoadingBar::Direction in a loading bar's options, so its numbers mean
    // something only together with the class.
    view.setDirection(static_cast<ScrollPanel::Direction>(options["direction"].integer()));
}

void cSGUIReaderEx::setPropsForDragPanelFromJsonDictionary(DragPanel& view, Json options) {
    readBackground(view, options);
    // Read for drag panels only; a "ScrollView" takes a direction from the file instead.
    view.setBounceEnabled(options["bounceEnable"].boolean());
    view.setInnerSize(readInnerSize(options));
}

void cSGUIReaderEx::setPropsForSliderFromJsonDictionary(Slider& slider, Json options) {
    const bool nineSlice = options["barTextureScale9Enable"].boolean();
    slider.setNineSlice(nineSlice);
    // A node without this key keeps the slider's own bar, and its "length" is ignored.
    if (options["barFileName"].exists()) {
        slider.setBarPicture(readPicture(options, "barFileName"));
        // Only the length comes from the file. The height is the slider's content height, read
        // after the bar picture has been set.
        if (nineSlice) slider.setSize({options["length"].real(), slider.contentSize().height});
    }
    slider.setBallPictures(readPicture(options, "ballNormal"), readPicture(options, "ballPressed"),
                           readPicture(options, "ballDisabled"));
    slider.setPercent(options["percent"].integer());
    // The record is "progressBarData", not the "progressBarFileNameData" that readPicture would
    // form from the key, so it is passed by name.
    slider.setProgressPicture(readPicture(options, "progressBarFileName", "progressBarData"));
}

void cSGUIReaderEx::setPropsForLoadingBarFromJsonDictionary(LoadingBar& bar, Json options) {
    // In an older layout the switch is ignored for loading bars. No "scale9" size is read either,
    // which is why readNineSlice is not used: the bar keeps its "width" and "height".
    if (!m_oldFormat && options["scale9Enable"].boolean()) {
        bar.setNineSlice(true);
        bar.setCapInsets(readCapInsets(options));
    }
    bar.setPicture(readPicture(options, "texture"));
    bar.setDirection(static_cast<LoadingBar::Direction>(options["direction"].integer()));
    // Set last, once the picture and the direction that the percentage applies to are in place.
    bar.setPercent(options["percent"].integer());
}
