// The card's Plants & Payoffs chooser: name a new plant (made on this card),
// filter the plants when there are many, and plant, stage or pay off each
// one here.

import { useMemo, useState } from "react";
import type { ArcService } from "../../arcService";
import { ARC_KIND_META, isArcEntry } from "../../model";
import { FILTER_FROM, linkedAndOther, type ArcCardRef } from "../model";
import { useArcRecords } from "./useArcRecords";
import { createOnCard, toggleOnCard } from "./cardArcEdits";
import { ChooserPanel, ChooserSection, FilterField, NewArcField, ToggleRow, type ToggleWords } from "./ChooserParts";
import { PLANTS_FIT } from "./chooserPlace";

const WORDS: ToggleWords = ["plant", "stage", "payoff"];

/** Props of a card chooser. */
export interface CardChooserProps {
  service: ArcService;
  card: ArcCardRef;
  anchor: Element | null;
  onClose: () => void;
  /** False once the card has left the board it was opened on (another board shown, the card deleted): edits stop and the chooser closes. */
  live?: () => boolean;
}

/** The chooser's edits, each run only while its card is still there. */
export function guarded(live: (() => boolean) | undefined, onClose: () => void) {
  return (edit: () => unknown) => {
    if (live && !live()) onClose();
    else edit();
  };
}

export function PlantsChooser({ service, card, anchor, onClose, live }: CardChooserProps) {
  const records = useArcRecords(service);
  const run = guarded(live, onClose);
  const [filter, setFilter] = useState("");
  const plants = records.plantPayoffs;
  const sections = useMemo(() => linkedAndOther("pp", plants, card, filter), [plants, card, filter]);
  const many = plants.filter(isArcEntry).length > FILTER_FROM;
  const empty = sections.linked.length === 0 && sections.other.length === 0;
  return (
    <ChooserPanel anchor={anchor} fit={PLANTS_FIT} label="Plants & Payoffs" follow={records} onClose={onClose}>
      <div className="qm-arcchooser-title">Plants &amp; Payoffs</div>
      <NewArcField
        placeholder="Name a new plant…"
        types={ARC_KIND_META.pp.types}
        defaultType="object"
        autoFocus
        onAdd={(name, type) => {
          run(() => createOnCard(service, "pp", card, name, type));
          onClose();
        }}
      />
      {many ? <FilterField value={filter} placeholder="Filter plants…" onChange={setFilter} /> : null}
      <div className="qm-arcchooser-body">
        <ChooserSection title="Linked to this scene" count={sections.linked.length}>
          {sections.linked.map((r) => (
            <ToggleRow key={r.id} row={r} words={WORDS} onToggle={(role) => run(() => toggleOnCard(service, "pp", r.id, card, role))} />
          ))}
        </ChooserSection>
        <ChooserSection title="Other plants" count={sections.other.length}>
          {sections.other.map((r) => (
            <ToggleRow key={r.id} row={r} words={WORDS} onToggle={(role) => run(() => toggleOnCard(service, "pp", r.id, card, role))} />
          ))}
        </ChooserSection>
        {empty ? (
          <p className="qm-arcchooser-empty">
            {filter.trim() !== "" ? `No plants match "${filter}"` : "No plants yet.\nName one above to get started."}
          </p>
        ) : null}
      </div>
    </ChooserPanel>
  );
}
