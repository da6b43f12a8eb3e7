#include "platform/classlib/forms/class_registration.h"

#include <string_view>

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TCheckBox.h"
#include "platform/classlib/controls/TComboBox.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TGauge.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TListBox.h"
#include "platform/classlib/controls/TMemo.h"
#include "platform/classlib/controls/TOutline.h"
#include "platform/classlib/controls/TPaintBox.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TRadioButton.h"
#include "platform/classlib/controls/TRadioGroup.h"
#include "platform/classlib/controls/TScrollBar.h"
#include "platform/classlib/controls/TShape.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/controls/TTabbedNotebook.h"
#include "platform/classlib/dialogs/file_dialogs.h"
#include "platform/classlib/forms/TForm.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "platform/classlib/menus/TPopupMenu.h"
#include "platform/classlib/streaming/builder.h"
#include "platform/classlib/streaming/registry.h"

namespace {

using Names = std::string_view;

constexpr Names kAlign[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
constexpr Names kDragMode[] = {"dmManual", "dmAutomatic"};
constexpr Names kAlignment[] = {"taLeftJustify", "taRightJustify", "taCenter"};
constexpr Names kBorderStyle[] = {"bsNone", "bsSingle", "bsSizeable", "bsDialog"};
constexpr Names kBorderIcons[] = {"biSystemMenu", "biMinimize", "biMaximize"};
constexpr Names kPosition[] = {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                               "poScreenCenter"};
constexpr Names kWindowState[] = {"wsNormal", "wsMinimized", "wsMaximized"};
constexpr Names kFormStyle[] = {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"};
constexpr Names kBevel[] = {"bvNone", "bvLowered", "bvRaised"};
constexpr Names kCharCase[] = {"ecNormal", "ecUpperCase", "ecLowerCase"};
constexpr Names kScrollStyle[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
constexpr Names kBitBtnKind[] = {"bkCustom", "bkOK",    "bkCancel", "bkHelp",   "bkYes", "bkNo",
                                 "bkClose",  "bkAbort", "bkRetry",  "bkIgnore", "bkAll"};
constexpr Names kButtonLayout[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
constexpr Names kCheckState[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
constexpr Names kComboStyle[] = {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                 "csOwnerDrawVariable"};
constexpr Names kScrollKind[] = {"sbHorizontal", "sbVertical"};
constexpr Names kShapeType[] = {"stRectangle",   "stSquare",  "stRoundRect",
                                "stRoundSquare", "stEllipse", "stCircle"};
constexpr Names kGaugeKind[] = {"gkText", "gkHorizontalBar", "gkVerticalBar", "gkPie", "gkNeedle"};
constexpr Names kOpenOptions[] = {
    "ofReadOnly",     "ofOverwritePrompt",  "ofHideReadOnly",       "ofNoChangeDir",     "ofShowHelp",
    "ofNoValidate",   "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist",   "ofFileMustExist",
    "ofCreatePrompt", "ofShareAware",       "ofNoReadOnlyReturn",   "ofNoTestFileCreate"};
constexpr Names kFontStyles[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
constexpr Names kFontPitch[] = {"fpDefault", "fpVariable", "fpFixed"};
constexpr Names kPenStyle[] = {"psSolid",      "psDash",  "psDot",        "psDashDot",
                               "psDashDotDot", "psClear", "psInsideFrame"};
constexpr Names kBrushStyle[] = {"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                 "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};

void RegisterGraphicsObjects(ClassRegistry& r) {
  r.Register<TFont>("TFont", "TPersistent")
      .String("Name", &TFont::SetName)
      .Integer("Height", &TFont::SetHeight)
      .Integer("Size", &TFont::SetSize)
      .Color("Color", &TFont::SetColor, clWindowText)
      .Set(
          "Style",
          [](TFont& f, std::uint32_t bits) {
            TFontStyles styles;
            styles.bits = static_cast<std::uint8_t>(bits);
            f.SetStyle(styles);
          },
          kFontStyles)
      .Enum("Pitch", &TFont::SetPitch, kFontPitch, fpDefault);
  r.Register<TPen>("TPen", "TPersistent")
      .Color("Color", &TPen::SetColor, clBlack)
      .Integer("Width", &TPen::SetWidth, 1)
      .Enum("Style", &TPen::SetStyle, kPenStyle, psSolid);
  r.Register<TBrush>("TBrush", "TPersistent")
      .Color("Color", &TBrush::SetColor, clWhite)
      .Enum("Style", &TBrush::SetStyle, kBrushStyle, bsSolid);
}

void RegisterControlBases(ClassRegistry& r) {
  r.Register<TControl>("TControl", "TComponent")
      .Integer("Left", &TControl::SetLeft)
      .Integer("Top", &TControl::SetTop)
      .Integer("Width", &TControl::SetWidth)
      .Integer("Height", &TControl::SetHeight)
      .String("Caption", &TControl::SetCaption)
      .String("Text", &TControl::SetText)
      .Boolean("Visible", &TControl::SetVisible, true)
      .Boolean("Enabled", &TControl::SetEnabled, true)
      .Color("Color", &TControl::SetColor)
      .Boolean("ParentColor", &TControl::SetParentColor)
      .Boolean("ParentFont", &TControl::SetParentFont, true)
      .Boolean("ShowHint", &TControl::SetShowHint)
      .Boolean("ParentShowHint", &TControl::SetParentShowHint, true)
      .String("Hint", &TControl::SetHint)
      .Cursor(
          "Cursor", [](TControl& c, TCursor v) { c.SetCursor(v); }, crDefault)
      .Enum("Align", &TControl::SetAlign, kAlign, alNone)
      .Enum("DragMode", &TControl::SetDragMode, kDragMode, dmManual)
      .Component<TPopupMenu>("PopupMenu", &TControl::SetPopupMenu)
      .Object("Font", [](TControl& c) -> TFont& { return c.Font(); })
      .Event<TNotifyEvent>("OnClick", &TControl::OnClick)
      .Event<TNotifyEvent>("OnDblClick", &TControl::OnDblClick)
      .Event<TMouseEvent>("OnMouseDown", &TControl::OnMouseDown)
      .Event<TMouseMoveEvent>("OnMouseMove", &TControl::OnMouseMove)
      .Event<TMouseEvent>("OnMouseUp", &TControl::OnMouseUp)
      .Event<TDragOverEvent>("OnDragOver", &TControl::OnDragOver)
      .Event<TDragDropEvent>("OnDragDrop", &TControl::OnDragDrop)
      .Event<TEndDragEvent>("OnEndDrag", &TControl::OnEndDrag)
      .Ignore("Ctl3D")
      .Ignore("ParentCtl3D")
      .Ignore("DragCursor");
  r.Register<TWinControl>("TWinControl", "TControl")
      .Integer("TabOrder", &TWinControl::SetTabOrder)
      .Boolean("TabStop", &TWinControl::SetTabStop)
      .Integer("HelpContext", &TWinControl::SetHelpContext, 0)
      .Event<TNotifyEvent>("OnEnter", &TWinControl::OnEnter)
      .Event<TNotifyEvent>("OnExit", &TWinControl::OnExit)
      .Event<TKeyEvent>("OnKeyDown", &TWinControl::OnKeyDown)
      .Event<TKeyEvent>("OnKeyUp", &TWinControl::OnKeyUp)
      .Event<TKeyPressEvent>("OnKeyPress", &TWinControl::OnKeyPress);
}

void RegisterForm(ClassRegistry& r) {
  r.Register<TForm>("TForm", "TWinControl")
      .Enum("BorderStyle", &TForm::SetBorderStyle, kBorderStyle, bsSizeable)
      .Set(
          "BorderIcons",
          [](TForm& f, std::uint32_t bits) { f.SetBorderIcons(static_cast<TBorderIcons>(bits)); },
          kBorderIcons, 7)
      .Enum("Position", &TForm::SetPosition, kPosition, poDesigned)
      .Enum("WindowState", &TForm::SetWindowState, kWindowState, wsNormal)
      .Enum("FormStyle", &TForm::SetFormStyle, kFormStyle, fsNormal)
      .Boolean("KeyPreview", &TForm::SetKeyPreview, false)
      .Integer("ClientWidth", &TControl::SetClientWidth)
      .Integer("ClientHeight", &TControl::SetClientHeight)
      .Integer("HorzScrollBar.Range", [](TForm& f, int v) { f.HorzScrollBar().SetRange(v); })
      .Integer("HorzScrollBar.Position", [](TForm& f, int v) { f.HorzScrollBar().SetPosition(v); })
      .Integer("HorzScrollBar.Increment", [](TForm& f, int v) { f.HorzScrollBar().SetIncrement(v); })
      .Boolean("HorzScrollBar.Visible", [](TForm& f, bool v) { f.HorzScrollBar().SetVisible(v); })
      .Component<TWinControl>("ActiveControl", &TForm::SetActiveControl)
      .Component<TMainMenu>("Menu", &TForm::SetMenu)
      // A stored Visible shows nothing: the program shows its forms itself.
      .Custom("Visible", [](TForm&, const PropertyValue&, LoadContext&) {})
      .Event<TNotifyEvent>("OnCreate", &TForm::OnCreate)
      .Event<TNotifyEvent>("OnShow", &TForm::OnShow)
      .Event<TNotifyEvent>("OnHide", &TForm::OnHide)
      .Event<TNotifyEvent>("OnActivate", &TForm::OnActivate)
      .Event<TNotifyEvent>("OnDeactivate", &TForm::OnDeactivate)
      .Event<TNotifyEvent>("OnResize", &TForm::OnResize)
      .Event<TNotifyEvent>("OnDestroy", &TForm::OnDestroy)
      .Event<TCloseEvent>("OnClose", &TForm::OnClose)
      .Event<TCloseQueryEvent>("OnCloseQuery", &TForm::OnCloseQuery)
      .Ignore("PixelsPerInch")
      .Ignore("TextHeight")
      .Ignore("Icon.Data");
}

void RegisterTextControls(ClassRegistry& r) {
  r.Register<TLabel>("TLabel", "TControl")
      .Boolean("AutoSize", &TLabel::SetAutoSize, true)
      .Boolean("WordWrap", &TLabel::SetWordWrap, false)
      .Boolean("Transparent", &TLabel::SetTransparent, false)
      .Boolean("ShowAccelChar", &TLabel::SetShowAccelChar, true)
      .Enum("Alignment", &TLabel::SetAlignment, kAlignment, taLeftJustify)
      .Component<TWinControl>("FocusControl", &TLabel::SetFocusControl);
  r.Register<TEdit>("TEdit", "TWinControl")
      .String("Text", [](TEdit& e, const std::string& v) { e.SetText(v); })
      .Integer("MaxLength", &TEdit::SetMaxLength, 0)
      .Boolean("ReadOnly", &TEdit::SetReadOnly, false)
      .Enum("CharCase", &TEdit::SetCharCase, kCharCase, ecNormal)
      .Enum("BorderStyle", &TEdit::SetBorderStyle, kBorderStyle, bsSingle)
      .Boolean("AutoSelect", &TEdit::SetAutoSelect, true)
      .Event<TNotifyEvent>("OnChange", &TEdit::OnChange)
      .Ignore("AutoSize");
  r.Register<TMemo>("TMemo", "TWinControl")
      .Object("Lines", [](TMemo& m) -> TStrings& { return m.Lines(); })
      .Boolean("ReadOnly", &TMemo::SetReadOnly, false)
      .Boolean("WordWrap", &TMemo::SetWordWrap, true)
      .Enum("ScrollBars", &TMemo::SetScrollBars, kScrollStyle, ssNone)
      .Boolean("WantReturns", &TMemo::SetWantReturns, true)
      .Boolean("WantTabs", &TMemo::SetWantTabs, false)
      .Event<TNotifyEvent>("OnChange", &TMemo::OnChange);
  r.Register<TPanel>("TPanel", "TWinControl")
      .Enum("BevelOuter", &TPanel::SetBevelOuter, kBevel, bvRaised)
      .Enum("BevelInner", &TPanel::SetBevelInner, kBevel, bvNone)
      .Integer("BevelWidth", &TPanel::SetBevelWidth, 1)
      .Integer("BorderWidth", &TPanel::SetBorderWidth, 0)
      .Enum("BorderStyle", &TPanel::SetBorderStyle, kBorderStyle, bsNone)
      .Enum("Alignment", &TPanel::SetAlignment, kAlignment, taCenter)
      .Event<TNotifyEvent>("OnResize", &TPanel::OnResize)
      .Ignore("Locked");
  r.Register<TGroupBox>("TGroupBox", "TWinControl");
}

void RegisterButtons(ClassRegistry& r) {
  r.Register<TButton>("TButton", "TWinControl")
      .Boolean("Default", &TButton::SetDefault, false)
      .Boolean("Cancel", &TButton::SetCancel, false)
      .Integer("ModalResult", &TButton::SetModalResult, mrNone);
  r.Register<TBitBtn>("TBitBtn", "TButton")
      .Enum("Kind", &TBitBtn::SetKind, kBitBtnKind, bkCustom)
      .Binary("Glyph.Data", [](TBitBtn& b, const std::vector<std::uint8_t>& d) { b.Glyph().ReadData(d); })
      .Integer("NumGlyphs", &TBitBtn::SetNumGlyphs, 1)
      .Enum("Layout", &TBitBtn::SetLayout, kButtonLayout, blGlyphLeft)
      .Integer("Margin", &TBitBtn::SetMargin, -1)
      .Integer("Spacing", &TBitBtn::SetSpacing, 4);
  r.Register<TSpeedButton>("TSpeedButton", "TControl")
      .Binary("Glyph.Data",
              [](TSpeedButton& b, const std::vector<std::uint8_t>& d) { b.Glyph().ReadData(d); })
      .Integer("NumGlyphs", &TSpeedButton::SetNumGlyphs, 1)
      .Integer("GroupIndex", &TSpeedButton::SetGroupIndex, 0)
      .Boolean("Down", &TSpeedButton::SetDown, false)
      .Boolean("AllowAllUp", &TSpeedButton::SetAllowAllUp, false)
      .Integer("Margin", &TSpeedButton::SetMargin, -1)
      .Integer("Spacing", &TSpeedButton::SetSpacing, 4);
  r.Register<TCheckBox>("TCheckBox", "TWinControl")
      .Boolean("Checked", &TCheckBox::SetChecked, false)
      .Enum("State", &TCheckBox::SetState, kCheckState, cbUnchecked)
      .Boolean("AllowGrayed", &TCheckBox::SetAllowGrayed, false)
      .Enum("Alignment", &TCheckBox::SetAlignment, kAlignment, taRightJustify);
  r.Register<TRadioButton>("TRadioButton", "TWinControl")
      .Boolean("Checked", &TRadioButton::SetChecked, false)
      .Enum("Alignment", &TRadioButton::SetAlignment, kAlignment, taRightJustify);
  r.Register<TRadioGroup>("TRadioGroup", "TGroupBox")
      .Object("Items", [](TRadioGroup& g) -> TStrings& { return g.Items(); })
      .Integer("ItemIndex", &TRadioGroup::SetItemIndex, -1)
      .Integer("Columns", &TRadioGroup::SetColumns, 1);
}

void RegisterLists(ClassRegistry& r) {
  r.Register<TComboBox>("TComboBox", "TWinControl")
      .Enum("Style", &TComboBox::SetStyle, kComboStyle, csDropDown)
      .Object("Items", [](TComboBox& c) -> TStrings& { return c.Items(); })
      .String("Text", [](TComboBox& c, const std::string& v) { c.SetText(v); })
      .Boolean("Sorted", &TComboBox::SetSorted, false)
      .Integer("DropDownCount", &TComboBox::SetDropDownCount, 8)
      .Integer("MaxLength", &TComboBox::SetMaxLength, 0)
      .Event<TNotifyEvent>("OnChange", &TComboBox::OnChange)
      .Event<TNotifyEvent>("OnDropDown", &TComboBox::OnDropDown)
      .Ignore("ItemHeight");
  r.Register<TListBox>("TListBox", "TWinControl")
      .Object("Items", [](TListBox& l) -> TStrings& { return l.Items(); })
      .Boolean("MultiSelect", &TListBox::SetMultiSelect, false)
      .Boolean("ExtendedSelect", &TListBox::SetExtendedSelect, true)
      .Boolean("Sorted", &TListBox::SetSorted, false)
      .Ignore("ItemHeight")
      .Ignore("IntegralHeight");
  r.Register<TScrollBar>("TScrollBar", "TWinControl")
      .Enum("Kind", &TScrollBar::SetKind, kScrollKind, sbHorizontal)
      .Integer("Min", &TScrollBar::SetMin, 0)
      .Integer("Max", &TScrollBar::SetMax, 100)
      .Integer("Position", &TScrollBar::SetPosition, 0)
      .Integer("SmallChange", &TScrollBar::SetSmallChange, 1)
      .Integer("LargeChange", &TScrollBar::SetLargeChange, 1)
      .Event<TNotifyEvent>("OnChange", &TScrollBar::OnChange)
      .Event<TScrollEvent>("OnScroll", &TScrollBar::OnScroll);
  r.Register<TTabbedNotebook>("TTabbedNotebook", "TWinControl")
      .Strings("Pages.Strings", [](TTabbedNotebook& n, const std::vector<std::string>& p) { n.SetPages(p); })
      .Integer("PageIndex", &TTabbedNotebook::SetPageIndex, 0)
      .Event<TTabChangeEvent>("OnChange", &TTabbedNotebook::OnChange);
  r.Register<TOutline>("TOutline", "TWinControl")
      .String("ItemSeparator", &TOutline::SetItemSeparator, std::string("\\"))
      .Event<TNotifyEvent>("OnExpand", &TOutline::OnExpand)
      .Event<TNotifyEvent>("OnCollapse", &TOutline::OnCollapse);
}

void RegisterGraphicControls(ClassRegistry& r) {
  r.Register<TImage>("TImage", "TControl")
      .Binary("Picture.Data", [](TImage& i, const std::vector<std::uint8_t>& d) { i.Picture().ReadData(d); })
      .Boolean("AutoSize", &TImage::SetAutoSize, false)
      .Boolean("Stretch", &TImage::SetStretch, false)
      .Boolean("Center", &TImage::SetCenter, false);
  r.Register<TPaintBox>("TPaintBox", "TControl").Event<TNotifyEvent>("OnPaint", &TPaintBox::OnPaint);
  r.Register<TShape>("TShape", "TControl")
      .Enum("Shape", &TShape::SetShape, kShapeType, stRectangle)
      .Object("Pen", [](TShape& s) -> TPen& { return s.Pen(); })
      .Object("Brush", [](TShape& s) -> TBrush& { return s.Brush(); });
  r.Register<TGauge>("TGauge", "TControl")
      .Enum("Kind", &TGauge::SetKind, kGaugeKind, gkHorizontalBar)
      .Integer("MinValue", &TGauge::SetMinValue, 0)
      .Integer("MaxValue", &TGauge::SetMaxValue, 100)
      .Integer("Progress", &TGauge::SetProgress, 0)
      .Boolean("ShowText", &TGauge::SetShowText, true)
      .Color("ForeColor", &TGauge::SetForeColor, clBlack)
      .Color("BackColor", &TGauge::SetBackColor, clWhite)
      .Enum("BorderStyle", &TGauge::SetBorderStyle, kBorderStyle, bsSingle);
}

void RegisterMenusAndDialogs(ClassRegistry& r) {
  r.Register<TMenuItem>("TMenuItem", "TComponent")
      .String("Caption", &TMenuItem::SetCaption)
      .Integer(
          "ShortCut", [](TMenuItem& m, int v) { m.SetShortCut(static_cast<TShortCut>(v)); }, 0)
      .Boolean("Enabled", &TMenuItem::SetEnabled, true)
      .Boolean("Visible", &TMenuItem::SetVisible, true)
      .Boolean("Checked", &TMenuItem::SetChecked, false)
      .Integer("GroupIndex", &TMenuItem::SetGroupIndex, 0)
      .Integer("HelpContext", &TMenuItem::SetHelpContext, 0)
      .String("Hint", &TMenuItem::SetHint)
      .Event<TNotifyEvent>("OnClick", &TMenuItem::OnClick);
  r.Register<TMainMenu>("TMainMenu", "TComponent");
  r.Register<TPopupMenu>("TPopupMenu", "TComponent")
      .Boolean("AutoPopup", &TPopupMenu::SetAutoPopup, true)
      .Event<TNotifyEvent>("OnPopup", &TPopupMenu::OnPopup);
  auto options = [](TOpenDialog& d, std::uint32_t bits) { d.Options.bits = bits; };
  r.Register<TOpenDialog>("TOpenDialog", "TComponent")
      .String("FileName", &TOpenDialog::FileName)
      .String("Filter", &TOpenDialog::Filter)
      .Integer("FilterIndex", &TOpenDialog::FilterIndex, 1)
      .String("DefaultExt", &TOpenDialog::DefaultExt)
      .String("InitialDir", &TOpenDialog::InitialDir)
      .String("Title", &TOpenDialog::Title)
      .Set("Options", options, kOpenOptions, 0);
  r.Register<TSaveDialog>("TSaveDialog", "TOpenDialog");
}

// A stored record's nesting: controls go on their parent, menu items under their item or menu.
void SetStoredParent(TComponent& child, TComponent& parent) {
  if (auto* control = dynamic_cast<TControl*>(&child)) {
    if (auto* window = dynamic_cast<TWinControl*>(&parent)) control->SetParent(window);
    return;
  }
  auto* item = dynamic_cast<TMenuItem*>(&child);
  if (!item) return;
  if (auto* parentItem = dynamic_cast<TMenuItem*>(&parent)) parentItem->Add(item);
  if (auto* menu = dynamic_cast<TMenu*>(&parent)) menu->Items().Add(item);
}

}  // namespace

void RegisterFormClasses() {
  ClassRegistry& r = ComponentClasses();
  RegisterGraphicsObjects(r);
  RegisterControlBases(r);
  RegisterForm(r);
  RegisterTextControls(r);
  RegisterButtons(r);
  RegisterLists(r);
  RegisterGraphicControls(r);
  RegisterMenusAndDialogs(r);
  SetParentHook(SetStoredParent);
}
