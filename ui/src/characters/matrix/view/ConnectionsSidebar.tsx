// "Groups & Connections": a new group, every connection, each group with its
// perception stacks and then its links, "Ungrouped", and the story notes.

import { useState } from "react";
import type { CharProfiles } from "../../model";
import {
  sidebarThreads,
  type CmmState,
  type MatrixGroup,
  type MotivationLink,
  type PerceptionStack,
  type StoryNote,
} from "../../matrixmodel";
import { ConnectionCard } from "./ConnectionCard";
import { PerceptionStackCard } from "./PerceptionStackCard";
import { StoryNotesList } from "./StoryNotesList";

/** What the sidebar asks of the window. */
export interface SidebarActions {
  addGroup(typed: string): void;
  selectGroup(id: string | null): void;
  toggleCollapsed(key: string): void;
  openCard(id: string, open: boolean): void;
  editLink(id: string, change: { name: string } | { notes: string } | { groupId: string | null } | { isWritten: boolean }): void;
  deleteLink(id: string): void;
  linkScene(link: MotivationLink): void;
  stackScene(stack: PerceptionStack): void;
  openStack(stack: PerceptionStack): void;
  noteScene(note: StoryNote): void;
  dismissNote(note: StoryNote): void;
}

export interface ConnectionsSidebarProps {
  cmm: CmmState;
  profiles: CharProfiles;
  stacks: readonly PerceptionStack[];
  notes: readonly StoryNote[];
  selectedGroupId: string | null;
  collapsed: ReadonlySet<string>;
  openCards: ReadonlySet<string>;
  added: ReadonlyMap<string, number>;
  actions: SidebarActions;
}

const UNGROUPED = "ungrouped";

function NewGroup({ onAdd }: { onAdd(typed: string): void }) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const close = () => {
    setOpen(false);
    setText("");
  };
  if (!open) {
    return (
      <button type="button" className="qm-cmm-mini" onClick={() => setOpen(true)}>
        Group
      </button>
    );
  }
  const add = () => {
    onAdd(text);
    close();
  };
  return (
    <div className="qm-cmm-newgroup">
      <input
        className="qm-cmm-input"
        placeholder="e.g. The Marriage…"
        aria-label="Group name"
        autoFocus
        value={text}
        onChange={(e) => setText(e.currentTarget.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter") add();
          else if (e.key === "Escape") close();
        }}
      />
      <button type="button" className="qm-cmm-mini" onClick={add}>
        Add
      </button>
      <button type="button" className="qm-cmm-mini" aria-label="Cancel" onClick={close}>
        ✕
      </button>
    </div>
  );
}

/** The sidebar of the matrix and Perceptions views. */
export function ConnectionsSidebar(p: ConnectionsSidebarProps) {
  const threads = sidebarThreads(p.cmm, p.stacks);
  const total = p.cmm.links.length + p.stacks.length;
  const sections = [
    ...threads.groups.map((t) => ({ key: t.group.id, group: t.group as MatrixGroup | null, stacks: t.stacks, links: t.links })),
    { key: UNGROUPED, group: null, stacks: threads.ungrouped.stacks, links: threads.ungrouped.links },
  ];
  const a = p.actions;
  return (
    <aside className="qm-cmm-side" aria-label="Groups & Connections">
      <div className="qm-cmm-side-head">
        <h3>Groups & Connections</h3>
        <NewGroup onAdd={a.addGroup} />
      </div>
      <button
        type="button"
        className="qm-cmm-group-row"
        aria-pressed={p.selectedGroupId === null}
        title="Show every connection"
        onClick={() => a.selectGroup(null)}
      >
        <span>All connections</span>
        <span className="qm-cmm-count">{total}</span>
      </button>
      {p.cmm.groups.length === 0 && (
        <p className="qm-cmm-muted">Groups organise connections by story thread, for example "The Marriage" or "The Investigation"</p>
      )}
      {sections.map((s) => {
        const count = s.stacks.length + s.links.length;
        if (s.group === null && count === 0) return null;
        const isOpen = count > 0 && !p.collapsed.has(s.key);
        const selected = s.group !== null && p.selectedGroupId === s.group.id;
        return (
          <section key={s.key} className="qm-cmm-group" data-group={s.key}>
            <button
              type="button"
              className="qm-cmm-group-row"
              aria-pressed={s.group ? selected : undefined}
              aria-expanded={count > 0 ? isOpen : undefined}
              title={count === 0 ? "Select this group" : isOpen ? "Collapse this group" : "Expand this group"}
              onClick={() => {
                // A group chosen anew opens; the chosen one folds and unfolds.
                if (s.group && !selected) {
                  a.selectGroup(s.group.id);
                  if (count > 0 && !isOpen) a.toggleCollapsed(s.key);
                } else if (count > 0) a.toggleCollapsed(s.key);
              }}
            >
              <span>{s.group ? s.group.name : "Ungrouped"}</span>
              <span className="qm-cmm-count">{count}</span>
            </button>
            {isOpen && (
              <div className="qm-cmm-group-cards">
                {s.stacks.map((st) => (
                  <PerceptionStackCard
                    key={st.item.id}
                    stack={st}
                    added={p.added.get(st.item.id) ?? 0}
                    onOrphan={() => a.stackScene(st)}
                    onOpenInPerceptions={() => a.openStack(st)}
                  />
                ))}
                {s.links.map((link) => (
                  <ConnectionCard
                    key={link.id}
                    link={link}
                    groups={p.cmm.groups}
                    profiles={p.profiles}
                    open={p.openCards.has(link.id)}
                    added={p.added.get(link.id) ?? 0}
                    onOpen={(open) => a.openCard(link.id, open)}
                    onName={(name) => a.editLink(link.id, { name })}
                    onNotes={(notes) => a.editLink(link.id, { notes })}
                    onGroup={(groupId) => a.editLink(link.id, { groupId })}
                    onWritten={(isWritten) => a.editLink(link.id, { isWritten })}
                    onOrphan={a.linkScene}
                    onDelete={() => a.deleteLink(link.id)}
                  />
                ))}
              </div>
            )}
          </section>
        );
      })}
      <StoryNotesList notes={p.notes} onScene={a.noteScene} onDismiss={a.dismissNote} />
    </aside>
  );
}
