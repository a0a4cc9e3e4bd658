// The templates' part of the application: the panel under the toolbar's
// Templates tool, the menu's answers that open it, and the owner through
// which projects carry the custom templates.

import { customTemplatesOwner } from "../model/custom/pageCustomTemplates";
import { TEMPLATES_MENU_ANSWERS } from "../model/templatesMenu";
import { TemplatesPanel } from "./TemplatesPanel";

export const templatesFeature = {
  id: "templates",
  panels: [{ id: "templates", component: TemplatesPanel }],
  menu: TEMPLATES_MENU_ANSWERS,
  owner: () => customTemplatesOwner(),
} as const;
