/*
 * Fills the window styles in GameSettings from one skin and two pictures when the component wakes.
 * It writes the statics of the thread running Awake, so each client thread needs its own run. A
 * second component waking on that thread overwrites what the first one set.
 */
#include "core/settings/SetupGUIStyles.h"

#include "core/settings/GameSettings.h"

void SetupGUIStyles::Awake() {
  using G = GameSettings;
  // Shares the skin rather than copying it; a null skin is stored as null.
  G::guiSkin = guiSkin;
  // Without a skin the styles that copy from it keep their empty look.
  const ui::GUISkin empty;
  // `empty` is a named local so that this reference stays valid through the whole function.
  const ui::GUISkin& skin = guiSkin ? *guiSkin : empty;
  const ui::Color white = ui::Color::white();

  G::headerStyle.font = skin.font;
  G::headerStyle.normal.textColor = white;
  G::headerStyle.alignment = ui::TextAnchor::MiddleCenter;
  G::headerStyle.fontSize = 35;

  G::closeButtonStyle.normal.background = closeIcon;
  G::closeButtonStyle.hover.background = closeIconHover;

  G::roomBrowserHeadersStyle.font = skin.font;
  G::roomBrowserHeadersStyle.normal.textColor = white;
  G::roomBrowserHeadersStyle.alignment = ui::TextAnchor::MiddleLeft;
  G::roomBrowserHeadersStyle.fontSize = skin.label.fontSize;
  G::roomBrowserHeadersStyle.normal.background = skin.scrollView.normal.background;
  G::roomBrowserHeadersStyle.padding = ui::RectOffset(7, 7, 7, 7);

  // The whole label style is copied, replacing earlier settings, so the alignment has to be set
  // afterwards.
  G::createRoomOptionsStyle = skin.label;
  G::createRoomOptionsStyle.alignment = ui::TextAnchor::MiddleCenter;

  G::timeStyle.font = skin.font;
  G::timeStyle.normal.textColor = white;
  G::timeStyle.fontSize = 22;
  G::timeStyle.alignment = ui::TextAnchor::UpperCenter;

  G::finalScreenStyle.normal.textColor = white;
  G::finalScreenStyle.normal.background = skin.box.normal.background;
  G::finalScreenStyle.fontSize = 15;
  G::finalScreenStyle.alignment = ui::TextAnchor::UpperCenter;
  G::finalScreenStyle.padding = ui::RectOffset(15, 15, 15, 15);

  G::hudInfoStyle.font = skin.font;
  G::hudInfoStyle.normal.textColor = white;
  G::hudInfoStyle.fontSize = 22;
  G::hudInfoStyle.alignment = ui::TextAnchor::LowerLeft;

  // Must follow the hudInfoStyle block: it takes over the font, white text and size 22 set there,
  // and changes only the corner.
  G::weaponInfoStyle = G::hudInfoStyle;
  G::weaponInfoStyle.alignment = ui::TextAnchor::LowerRight;

  G::keyPressStyle = skin.label;
  G::keyPressStyle.alignment = ui::TextAnchor::MiddleCenter;

  G::buyMenuButtonStyle = skin.button;
  G::buyMenuButtonStyle.alignment = ui::TextAnchor::MiddleLeft;
  G::buyMenuButtonStyle.padding = ui::RectOffset(7, 7, 7, 7);

  G::actionReportStyle = skin.label;
  G::actionReportStyle.alignment = ui::TextAnchor::UpperRight;
}
