// Line Editing: amber flags where an editor would query the prose. The
// engine (model/) is pure and works over block texts; the page's scheduler
// is here.

export * from "./model";
export { pageLineScheduler } from "./pageLineScheduler";
export { domLineBlocks } from "./domBlocks";
export { registerLineEditor, anyLineEditorOpen, subscribeLineEditors } from "./lineEditors";
export { lineSheetPort, type LineSheetPort, type LineSheetStore } from "./lineSheetPort";
export { setPageLineSheet, pageLineSheet, subscribePageLineSheet } from "./pageLineSheet";
export { cardLineFlags, type CardLineFlags, type CardProse, type CardLineInputs } from "./cardLineFlags";
