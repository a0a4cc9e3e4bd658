// The ".scrivx" binder read into nodes, each with its RTF as note HTML, and
// the role each top-level group starts with.

import { childNamed, childrenNamed, readXml, textOf, XmlReadError, type XmlEl } from "../xml/readXml";
import { NO_BINDER, SCRIVX_UNPARSED, ScrivImportError, UNTITLED, type BinderGroup, type BinderNode, type GroupRole } from "./binderModel";
import { rtfToHtml } from "./readRtf";

function findBinder(root: XmlEl): XmlEl | null {
  if (root.name === "Binder") return root;
  const pending: XmlEl[] = [root];
  while (pending.length) {
    const el = pending.shift()!;
    for (const c of el.children) {
      if (typeof c === "string") continue;
      if (c.name === "Binder") return c;
      pending.push(c);
    }
  }
  return null;
}

function nodeOf(item: XmlEl, rtfByUuid: Readonly<Record<string, string>>): BinderNode {
  const uuid = item.attrs.UUID ?? "";
  const titleEl = childNamed(item, "Title");
  const title = titleEl ? textOf(titleEl).trim() : "";
  const meta = childNamed(item, "MetaData");
  const iconEl = meta ? childNamed(meta, "IconFileName") : null;
  const icon = iconEl ? textOf(iconEl).trim() || null : null;
  const rtf = Object.prototype.hasOwnProperty.call(rtfByUuid, uuid) ? rtfByUuid[uuid] : "";
  const kids = childNamed(item, "Children");
  return {
    uuid,
    type: item.attrs.Type ?? "",
    title: title === "" ? UNTITLED : title,
    icon,
    html: rtf ? rtfToHtml(rtf) : "",
    children: kids ? childrenNamed(kids, "BinderItem").map((c) => nodeOf(c, rtfByUuid)) : [],
  };
}

/** The binder's top-level nodes; throws `ScrivImportError` with the sentence to show. */
export function readBinder(scrivxXml: string, rtfByUuid: Readonly<Record<string, string>>): BinderNode[] {
  let root: XmlEl;
  try {
    root = readXml(scrivxXml);
  } catch (err) {
    if (err instanceof XmlReadError) throw new ScrivImportError(SCRIVX_UNPARSED);
    throw err;
  }
  const binder = findBinder(root);
  if (binder === null) throw new ScrivImportError(NO_BINDER);
  return childrenNamed(binder, "BinderItem").map((item) => nodeOf(item, rtfByUuid));
}

const CHARACTER_TITLE = /^(?:characters|cast|people|dramatis)/;
const PLACE_TITLE = /^(?:places|locations?|settings?|world)/;
const EXCLUDED_TITLE = /^(?:front matter|template sheets?|templates?)/;

/** The role a top-level node starts with, from its type, icon and title. */
export function groupRole(node: BinderNode): GroupRole {
  if (node.type === "DraftFolder") return "manuscript";
  if (node.type === "TrashFolder" || node.type === "ResearchFolder") return "exclude";
  const icon = (node.icon ?? "").toLowerCase();
  const title = node.title.toLowerCase();
  if (icon.includes("characters") || CHARACTER_TITLE.test(title)) return "characters";
  if (icon.includes("locations") || PLACE_TITLE.test(title)) return "locations";
  if (icon.includes("front matter") || EXCLUDED_TITLE.test(title)) return "exclude";
  if (node.type === "Text" && node.children.length === 0) return "exclude";
  return "board";
}

/** Every top-level node with its starting role. */
export function binderGroups(nodes: readonly BinderNode[]): BinderGroup[] {
  return nodes.map((node) => ({ node, role: groupRole(node) }));
}
