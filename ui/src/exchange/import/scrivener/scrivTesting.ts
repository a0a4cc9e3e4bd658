// Small binders for the Scrivener import tests, written as a project file and
// its RTF documents the way a package holds them.

import type { BinderNode } from "./binderModel";

/** A binder item of the project file: its id, type, title and children; an icon when given. */
export interface ItemSpec {
  id: string;
  type?: string;
  title: string;
  icon?: string;
  kids?: ItemSpec[];
}

function itemXml(spec: ItemSpec): string {
  const icon = spec.icon ? `<MetaData><IconFileName>${spec.icon}</IconFileName></MetaData>` : "<MetaData/>";
  const kids = spec.kids?.length ? `<Children>${spec.kids.map(itemXml).join("")}</Children>` : "";
  return `<BinderItem UUID="${spec.id}" Type="${spec.type ?? (spec.kids ? "Folder" : "Text")}"><Title>${spec.title}</Title>${icon}${kids}</BinderItem>`;
}

/** A whole project file of the items. */
export function scrivxOf(items: readonly ItemSpec[]): string {
  return `<?xml version="1.0" encoding="UTF-8"?><ScrivenerProject Version="2.0"><Binder>${items.map(itemXml).join("")}</Binder></ScrivenerProject>`;
}

/** One RTF document with the given body. */
export const rtfOf = (body: string) => `{\\rtf1\\ansi{\\fonttbl\\f0 Times;}${body}}`;

/** A node built directly, for the chapter and dialog tests. */
export function node(id: string, title: string, kids: BinderNode[] = [], html = ""): BinderNode {
  return { uuid: id, type: kids.length ? "Folder" : "Text", title, icon: null, html, children: kids };
}
