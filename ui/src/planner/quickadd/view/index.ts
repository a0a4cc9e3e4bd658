// Quick add's screen, and its part of the application: the menu's five Add items.

import { requestQuickAdd } from "..";

export { QuickAddDialog, type QuickAddDialogProps } from "./QuickAddDialog";
export { PageQuickAdd, type PageQuickAddProps } from "./PageQuickAdd";

/** Quick add's part of the application: Add ▸ Character, Location, Plant & Payoff, Story Question and Story Knowledge. */
export const quickAddFeature = {
  id: "quickadd",
  menu: { quickAdd: requestQuickAdd },
};
