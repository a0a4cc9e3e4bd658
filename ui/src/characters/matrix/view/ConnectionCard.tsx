// One connection: collapsed, its kind, title, written tick and members;
// opened, its name, group, entries, label, "Add to Orphan Scenes", the
// written mark and Delete (asked twice).

import { useState } from "react";
import { motivationType, type CharProfiles } from "../../model";
import { connectionTitle, linkTypeOf, type MatrixGroup, type MotivationLink } from "../../matrixmodel";
import { addedText, entryText, memberChips } from "../model/entryTexts";

export interface ConnectionCardProps {
  link: MotivationLink;
  groups: readonly MatrixGroup[];
  profiles: CharProfiles;
  open: boolean;
  added: number;
  onOpen(open: boolean): void;
  onName(name: string): void;
  onNotes(notes: string): void;
  onGroup(groupId: string | null): void;
  onWritten(written: boolean): void;
  /** Hands the card's link with the texts as typed. */
  onOrphan(current: MotivationLink): void;
  onDelete(): void;
}

function KindBadge({ link }: { link: MotivationLink }) {
  const type = linkTypeOf(link.linkType);
  return (
    <span className="qm-cmm-kind" style={type ? { background: type.fill, color: type.ink } : undefined}>
      {type?.label ?? "Connection"}
    </span>
  );
}

function CollapsedCard({ link, onOpen }: Pick<ConnectionCardProps, "link" | "onOpen">) {
  const chips = memberChips([...new Set(link.entries.map((e) => e.char))]);
  return (
    <div className="qm-cmm-card" data-link={link.id}>
      <button type="button" className="qm-cmm-card-head" onClick={() => onOpen(true)}>
        <KindBadge link={link} />
        <span className="qm-cmm-card-title">{connectionTitle(link)}</span>
        {link.isWritten && <span className="qm-cmm-tick">✓</span>}
      </button>
      {link.name.trim() !== "" && link.notes.trim() !== "" && <p className="qm-cmm-card-notes">{link.notes}</p>}
      <div className="qm-cmm-card-chips">
        {chips.shown.map((m) => (
          <span key={m} className="qm-cmm-member">
            {m}
          </span>
        ))}
        {chips.more && <span className="qm-cmm-member">{chips.more}</span>}
      </div>
    </div>
  );
}

/** A connection card of the sidebar; only an opened card keeps texts being typed. */
export function ConnectionCard(p: ConnectionCardProps) {
  return p.open ? <OpenCard {...p} /> : <CollapsedCard link={p.link} onOpen={p.onOpen} />;
}

function OpenCard(p: ConnectionCardProps) {
  const { link } = p;
  const [name, setName] = useState(link.name);
  const [notes, setNotes] = useState(link.notes);
  const [confirming, setConfirming] = useState(false);
  const changed = name !== link.name || notes !== link.notes;

  const saveTexts = () => {
    if (name !== link.name) p.onName(name);
    if (notes !== link.notes) p.onNotes(notes);
  };
  return (
    <div className="qm-cmm-card qm-cmm-card-open" data-link={link.id}>
      <div className="qm-cmm-card-head">
        <KindBadge link={link} />
        <span className="qm-cmm-spacer" />
        <button
          type="button"
          className="qm-cmm-mini"
          title={changed ? "Save this connection and collapse it" : "Collapse"}
          onClick={() => {
            saveTexts();
            p.onOpen(false);
          }}
        >
          {changed ? "Confirm" : "Collapse"}
        </button>
      </div>
      <input
        className="qm-cmm-input"
        placeholder="Name this connection…"
        aria-label="Name this connection…"
        value={name}
        onChange={(e) => setName(e.currentTarget.value)}
        onBlur={() => name !== link.name && p.onName(name)}
      />
      <select
        className="qm-cmm-select"
        aria-label="Group"
        value={link.groupId ?? ""}
        onChange={(e) => p.onGroup(e.currentTarget.value === "" ? null : e.currentTarget.value)}
      >
        <option value="">(No group)</option>
        {p.groups.map((g) => (
          <option key={g.id} value={g.id}>
            {g.name}
          </option>
        ))}
      </select>
      <ul className="qm-cmm-card-entries">
        {link.entries.map((e) => (
          <li key={`${e.char}\u0000${e.entryId}`}>
            <b>{e.char}</b> <span className="qm-cmm-sel-type">{motivationType(e.type).label}</span>{" "}
            {entryText(p.profiles, e.char, e.entryId)}
          </li>
        ))}
      </ul>
      <textarea
        className="qm-cmm-input qm-cmm-notes"
        placeholder="Label this connection. What's the dramatic question or scene seed?"
        aria-label="Label this connection"
        value={notes}
        onChange={(e) => setNotes(e.currentTarget.value)}
        onBlur={() => notes !== link.notes && p.onNotes(notes)}
      />
      <div className="qm-cmm-card-actions">
        {p.added > 0 ? (
          <>
            <span className="qm-cmm-added">{addedText(p.added)}</span>
            <button type="button" className="qm-cmm-mini" onClick={() => p.onOrphan({ ...link, name, notes })}>
              Add another
            </button>
          </>
        ) : (
          <button type="button" className="qm-cmm-mini qm-cmm-primary" onClick={() => p.onOrphan({ ...link, name, notes })}>
            Add to Orphan Scenes
          </button>
        )}
        <button type="button" className="qm-cmm-mini" aria-pressed={link.isWritten} onClick={() => p.onWritten(!link.isWritten)}>
          {link.isWritten ? "Written" : "Mark written"}
        </button>
        {confirming ? (
          <>
            <button type="button" className="qm-cmm-mini qm-cmm-danger" title="Delete for good" onClick={p.onDelete}>
              Delete
            </button>
            <button type="button" className="qm-cmm-mini" onClick={() => setConfirming(false)}>
              Cancel
            </button>
          </>
        ) : (
          <button type="button" className="qm-cmm-mini" title="Delete connection" onClick={() => setConfirming(true)}>
            Delete
          </button>
        )}
      </div>
    </div>
  );
}
