// The arcs on the board's cards: their rows, footer buttons and choosers.

export { cardArcParts, type CardArcParts, type CardChooserKind } from "./cardArcParts";
export { CardArcRows, type CardArcRowsProps } from "./CardArcRows";
export { PlantsChooser, type CardChooserProps } from "./PlantsChooser";
export { QuestionsChooser } from "./QuestionsChooser";
export { createOnCard, toggleOnCard } from "./cardArcEdits";
