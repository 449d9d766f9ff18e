#pragma once

#include <map>
#include <string>

#include "common/json/Json.h"
#include "engine/core/Ref.h"
#include "engine/widget/Picture.h"

namespace engine {
class BitmapFontWidget;
class Button;
class CharMapWidget;
class CheckBox;
class DragPanel;
class ImageView;
class Label;
class LabelWidget;
class LoadingBar;
class PageView;
class Panel;
class ScrollPanel;
class Slider;
class TextField;
class Widget;
}  // namespace engine

class cAnalyseObject;

/// Builds widget trees from layout files of either generation, with a cache of parsed files and a map of font names.
class cSGUIReaderEx : public engine::Object {
public:
    static cSGUIReaderEx* shareReader();
    /// Destroys the reader with its cache and font map.
    static void purgeKxSGUIReader();

    /// A new, autoreleased tree; null when the file is unreadable, is not JSON or has no root widget.
    virtual engine::Widget* widgetFromJsonFile(const char* path, bool keepParsed = false);
    virtual engine::Widget* widgetFromAllJsonDictionary(const char* fileName, const char* directory, Json dictionary);
    /// Makes the next load of this very path read the file again.
    virtual bool purgeAnalyseFromFile(const char* path);
    /// One node of a layout and its children; null for a class that yields no widget.
    engine::Widget* widgetFromJsonDictionary(Json node);

    void SetFontMap(const char* name, const char* file);
    /// The mapped font, or the name itself.
    const char* GetMapFont(const char* name) const;
    /// "1.2.3.4" gives 1234; anything shorter than that gives 0.
    static int getVersionInteger(const char* text);

private:
    template <class Kind, auto ReadProperties>
    engine::Widget* build(Json options);

    void setPropsForWidgetFromJsonDictionary(engine::Widget& widget, Json options);
    void setColorPropsForWidgetFromJsonDictionary(engine::Widget& widget, Json options);
    void setPropsForButtonFromJsonDictionary(engine::Button& button, Json options);
    void setPropsForTextButtonFromJsonDictionary(engine::Button& button, Json options);
    void setPropsForCheckBoxFromJsonDictionary(engine::CheckBox& box, Json options);
    void setPropsForImageViewFromJsonDictionary(engine::ImageView& image, Json options);
    void setPropsForLabelFromJsonDictionary(engine::LabelWidget& label, Json options);
    void setPropsForTextAreaFromJsonDictionary(engine::LabelWidget& label, Json options);
    void setPropsForLabelAtlasFromJsonDictionary(engine::CharMapWidget& label, Json options);
    void setPropsForLabelBMFontFromJsonDictionary(engine::BitmapFontWidget& label, Json options);
    void setPropsForTextFieldFromJsonDictionary(engine::TextField& field, Json options);
    void setPropsForPanelFromJsonDictionary(engine::Panel& panel, Json options);
    void setPropsForScrollViewFromJsonDictionary(engine::ScrollPanel& view, Json options);
    void setPropsForDragPanelFromJsonDictionary(engine::DragPanel& view, Json options);
    void setPropsForSliderFromJsonDictionary(engine::Slider& slider, Json options);
    void setPropsForLoadingBarFromJsonDictionary(engine::LoadingBar& bar, Json options);

    void readBackground(engine::Panel& panel, Json options) const;
    void readFont(engine::Label& label, Json options) const;
    /// The picture named `key` in an older layout, or by the record `recordKey` (`key` + "Data") in a newer one.
    engine::PictureSource readPicture(Json options, const std::string& key, const char* recordKey = nullptr) const;
    /// The same for what can only be a file; empty when there is none.
    std::string readFile(Json options, const std::string& key) const;
    engine::PictureSource fileInDirectory(const std::string& name) const;

    std::string m_directory;
    bool m_oldFormat = false;
    std::map<std::string, std::string, std::less<>> m_fontMap;
    std::map<std::string, engine::Ref<cAnalyseObject>, std::less<>> m_parsedFiles;
};
