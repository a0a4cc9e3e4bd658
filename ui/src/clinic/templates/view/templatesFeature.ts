// The templates' part of the application: the panel under the toolbar's
// Templates tool, the menu's answers that open it, and the owner through
// which projects carry the custom templates.

import { customTemplatesOwner } from "../model/custom/pageCustomTemplates";
import { templatesRequests } from "../model/templatesRequests";
import { TemplatesPanel } from "./TemplatesPanel";

export const templatesFeature = {
  id: "templates",
  panels: [{ id: "templates", component: TemplatesPanel }],
  menu: {
    templates: (tab: "structure" | "scene" | "trope") => templatesRequests.open(tab),
    saveAsTemplate: () => templatesRequests.open(null, true),
  },
  owner: () => customTemplatesOwner(),
} as const;
