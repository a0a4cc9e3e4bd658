// The book's layout screens: the layout panel, the paperback's print figures and the Pages toolbar's layout menu.

import "./bookLayout.css";

export { BookLayoutPanel, fontLabel, type BookLayoutPanelProps } from "./BookLayoutPanel";
export { ScriptPaperPanel } from "./ScriptPaperPanel";
export { PrintSpecification, type PrintSpecificationProps } from "./PrintFiguresPanel";
export { PagesLayoutMenu } from "./PagesLayoutMenu";
