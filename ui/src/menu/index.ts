// The interface's answers to the native menu: which action every menu
// window event asks for, the bindings that run them, and the menu state
// (enabled items and check marks) the planner page keeps in step.

export {
  MENU_EVENTS,
  REPORT_IDS,
  menuAnswerFor,
  menuEventsOf,
  type CardHeight,
  type CardSpread,
  type MatrixView,
  type MenuActionArgs,
  type MenuActionId,
  type MenuActions,
  type MenuAnswer,
  type MenuEventEntry,
  type MenuListener,
  type MenuSpellLang,
  type QuickAddKind,
  type TemplatesTab,
  type TitleCleanUp,
  type ZoomChoice,
} from "./model/menuAnswerFor";
export { NOT_YET_ACTIONS } from "./model/notYetActions";
export {
  langMenuId,
  menuStateOf,
  menuStateCommands,
  type CardViewMenuId,
  type LangMenuId,
  type MenuCommand,
  type MenuPageState,
  type MenuState,
} from "./model/menuStateOf";
export { createMenuStateSender, type MenuStateSender } from "./model/createMenuStateSender";
export { mergeMenuActions, givenActionIds } from "./model/mergeMenuActions";
export { bindMenuAnswers, type MenuBindingOptions } from "./bindMenuAnswers";
export { registerFeatureAnswers, featureAnswers } from "./featureAnswers";
export { sessionMenuActions, settingsMenuActions, windowMenuActions, pushRoute, type MenuSession } from "./pageMenuActions";
export { pageShortcutFor, type PageShortcut, type ShortcutKey } from "./model/pageShortcutFor";
