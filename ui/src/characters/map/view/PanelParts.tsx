// Small pieces the side panel's states share: a relationship row, a list of
// scenes that open on click, and a section heading.

import type { ReactNode } from "react";
import { relationshipLabel, relationshipType, type Relationship } from "../../mapmodel";
import type { MapBoards } from "../model";

export function Section({ title, children, aside }: { title: string; children: ReactNode; aside?: ReactNode }) {
  return (
    <section className="qm-charmap-section">
      <header>
        <h3>{title}</h3>
        {aside}
      </header>
      {children}
    </section>
  );
}

export function RelationshipRow({ rel, onClick }: { rel: Relationship; onClick(): void }) {
  const type = relationshipType(rel.type);
  return (
    <button type="button" className="qm-charmap-relrow" onClick={onClick}>
      <span className="qm-charmap-swatch" style={{ background: type.color }} />
      <span className="qm-charmap-relrow-label">{relationshipLabel(rel)}</span>
      <span className="qm-charmap-relrow-type">{rel.type === "other" && rel.customTypeLabel ? rel.customTypeLabel : type.label}</span>
    </button>
  );
}

export function SceneList({ slots, boards, onOpen }: { slots: readonly number[]; boards: MapBoards; onOpen(slot: number): void }) {
  return (
    <ul className="qm-charmap-scenes">
      {slots.map((s) => (
        <li key={s}>
          <button type="button" onClick={() => onOpen(s)}>
            {boards.sceneText(s)}
          </button>
        </li>
      ))}
    </ul>
  );
}
