/*
 * Passes each change on to the picture and then shows it again, since a rebuilt node has no place
 * yet.
 */
#include "engine/widget/ImageView.h"

namespace engine {

void ImageView::setPicture(const PictureSource& source) {
    m_picture.load(source);
    refreshLook();
}

void ImageView::setNineSlice(bool enabled) {
    m_picture.setNineSlice(enabled);
    refreshLook();
}

void ImageView::setCapInsets(Rect insets) {
    m_picture.setCapInsets(insets);
    refreshLook();
}

}  // namespace engine
