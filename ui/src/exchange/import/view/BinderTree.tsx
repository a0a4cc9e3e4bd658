// The binder as the import dialog draws it: each group with its folders to
// open and close, chapters highlighted with their scene count, and closed
// folders with theirs. In manual mode a click on a folder marks it.

import type { BinderGroup, BinderNode } from "../scrivener/binderModel";
import { leafCount } from "../scrivener/chapters";
import type { GroupChoice } from "../scrivener/dialogModel";

/** The folders open as the dialog starts: every group, and the folders above its suggested chapter depth. */
export function initiallyOpen(groups: readonly BinderGroup[], choices: readonly GroupChoice[]): Set<string> {
  const out = new Set<string>();
  groups.forEach((g, k) => {
    out.add(g.node.uuid);
    const walk = (n: BinderNode, level: number) => {
      for (const c of n.children) {
        if (c.children.length === 0 || level >= choices[k].depth) continue;
        out.add(c.uuid);
        walk(c, level + 1);
      }
    };
    walk(g.node, 1);
  });
  return out;
}

export interface BinderTreeProps {
  groups: readonly BinderGroup[];
  skipped: readonly boolean[];
  chapters: readonly ReadonlySet<string>[];
  manual: readonly boolean[];
  open: ReadonlySet<string>;
  onToggleOpen: (uuid: string) => void;
  onToggleChapter: (group: number, uuid: string) => void;
}

export function BinderTree({ groups, skipped, chapters, manual, open, onToggleOpen, onToggleChapter }: BinderTreeProps) {
  const row = (n: BinderNode, k: number, depth: number, root: boolean) => {
    const folder = n.children.length > 0;
    const isOpen = folder && open.has(n.uuid);
    const chapter = chapters[k].has(n.uuid);
    const markable = manual[k] && folder && !root;
    const count = folder && (chapter || !isOpen) ? leafCount(n) : null;
    return (
      <li key={n.uuid} role="treeitem" aria-expanded={folder ? isOpen : undefined} aria-selected={chapter}>
        <div className={`qm-scriv-row${chapter ? " is-chapter" : ""}${root ? " is-root" : ""}`} style={{ paddingLeft: 6 + depth * 16 }}>
          {folder ? (
            <button
              type="button"
              className="qm-scriv-arrow"
              aria-label={isOpen ? "Close folder" : "Open folder"}
              onClick={() => onToggleOpen(n.uuid)}
            >
              {isOpen ? "▾" : "▸"}
            </button>
          ) : (
            <span className="qm-scriv-arrow" />
          )}
          {markable ? (
            <button type="button" className="qm-scriv-mark" aria-pressed={chapter} onClick={() => onToggleChapter(k, n.uuid)}>
              {n.title}
            </button>
          ) : (
            <span className="qm-scriv-name">{n.title}</span>
          )}
          {count !== null ? <span className="qm-scriv-count">{` · ${count}`}</span> : null}
        </div>
        {isOpen ? <ul role="group">{n.children.map((c) => row(c, k, depth + 1, false))}</ul> : null}
      </li>
    );
  };
  return (
    <ul className="qm-scriv-tree" role="tree" aria-label="Scrivener binder">
      {groups.map((g, k) => (
        <li key={g.node.uuid || k} className={skipped[k] ? "is-skipped" : undefined} role="none">
          <ul role="group">{row(g.node, k, 0, true)}</ul>
        </li>
      ))}
    </ul>
  );
}
