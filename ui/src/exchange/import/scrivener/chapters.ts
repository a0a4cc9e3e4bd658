// Which folders of a group are chapters: the depth reading that suggests them,
// and the chapters (with their scenes) a chosen set gives.

import type { BinderNode } from "./binderModel";

export interface ScrivBeat {
  title: string;
  html: string;
}

export interface ScrivChapter extends ScrivBeat {
  beats: ScrivBeat[];
}

function leaves(node: BinderNode, out: BinderNode[] = []): BinderNode[] {
  for (const c of node.children) {
    if (c.children.length === 0) out.push(c);
    else leaves(c, out);
  }
  return out;
}

/** How many leaves lie below a node. */
export function leafCount(node: BinderNode): number {
  return leaves(node).length;
}

/** The chapters of a group for the chosen set: a chosen folder with its leaves as beats, a chosen leaf alone; others walked into. */
export function chaptersOf(group: BinderNode, chosen: ReadonlySet<string>): ScrivChapter[] {
  const out: ScrivChapter[] = [];
  const walk = (node: BinderNode) => {
    for (const c of node.children) {
      if (chosen.has(c.uuid)) {
        const beats = c.children.length > 0 ? leaves(c).map((l) => ({ title: l.title, html: l.html })) : [];
        out.push({ title: c.title, html: c.html, beats });
      } else if (c.children.length === 0) {
        // A loose leaf outside every chapter stands as its own.
        out.push({ title: c.title, html: c.html, beats: [] });
      } else walk(c);
    }
  };
  walk(group);
  return out;
}

/** The folders at each level below the group (its children are level 1). */
function foldersByLevel(group: BinderNode): BinderNode[][] {
  const levels: BinderNode[][] = [];
  let row = group.children;
  while (row.length > 0) {
    const folders = row.filter((n) => n.children.length > 0);
    if (folders.length === 0) break;
    levels.push(folders);
    row = folders.flatMap((f) => f.children);
  }
  return levels;
}

/** The deepest level at which a node has children; 0 for a group of leaves. */
export function groupDepth(group: BinderNode): number {
  return foldersByLevel(group).length;
}

/** The level whose folders most often hold a leaf directly (the shallowest on ties); 1 for shallow groups. */
export function suggestedDepth(group: BinderNode): number {
  const levels = foldersByLevel(group);
  if (levels.length <= 1) return 1;
  let best = 1;
  let most = -1;
  levels.forEach((folders, k) => {
    const count = folders.filter((f) => f.children.some((c) => c.children.length === 0)).length;
    if (count > most) {
      most = count;
      best = k + 1;
    }
  });
  return best;
}

/** The folders at exactly `depth` below the group, as chapter ids. */
export function chaptersAtDepth(group: BinderNode, depth: number): Set<string> {
  const levels = foldersByLevel(group);
  return new Set((levels[depth - 1] ?? []).map((f) => f.uuid));
}
