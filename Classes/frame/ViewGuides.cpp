// The navigator's guide overlays: each read once from its layout and kept for the process.
#include "Tutorial/CCBLayerGuiderFree.h"
#include "Tutorial/CCBLayerGuilder.h"
#include "Tutorial/GuiderFree.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"

namespace {

engine::RefPtr<CCBLayerGuilder>& guideOverlay() {
    static auto& overlay = *new engine::RefPtr<CCBLayerGuilder>;  // outlives the other statics
    return overlay;
}

engine::RefPtr<CCBLayerGuiderFree>& freeOverlay() {
    static auto& overlay = *new engine::RefPtr<CCBLayerGuiderFree>;
    return overlay;
}

/// Reads the overlay on first use (without the common unit loaders) and puts it on the scene.
template <class Overlay, class Loader>
Overlay* showOverlay(engine::RefPtr<Overlay>& kept) {
    if (!kept) {
        engine::Node* root =
            PNCCBLoader::loadUnit(CCBLayerGuilder::kFile, CCBLayerGuilder::kReaderName, Loader::loader(), false);
        kept = dynamic_cast<Overlay*>(root);
        if (!kept) return nullptr;
    }
    if (!kept->getParent() && View::scene()) View::scene()->addChild(kept.get(), View::kZGuide);
    return kept.get();
}

}  // namespace

CCBLayerGuilder* View::showGuilder() { return showOverlay<CCBLayerGuilder, CCBLayerGuilderLoader>(guideOverlay()); }

void View::hideGuilder() {
    if (CCBLayerGuilder* overlay = guideOverlay().get()) overlay->hide();
}

void View::destroyGuilder() {
    auto& overlay = guideOverlay();
    if (!overlay) return;
    overlay->removeFromParent(true);
    overlay = nullptr;
}

CCBLayerGuiderFree* View::showGuilderFree() {
    return showOverlay<CCBLayerGuiderFree, CCBLayerGuiderFreeLoader>(freeOverlay());
}

void View::stopGuider() {
    GuiderFree* free = GuiderFree::getInstance();
    if (free->getActive()) free->resetGuider();
}
