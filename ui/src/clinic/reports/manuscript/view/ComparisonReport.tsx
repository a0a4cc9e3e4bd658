// Draft Comparison: an earlier saved project chosen by the writer set
// against the open one. The file is read on the device and kept only as the
// counts drawn here.

import { useMemo, useRef, useState } from "react";
import { NO_ARCS } from "../../window/model";
import { EmptyState, Section, Tile, Tiles, grouped } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { NOT_A_PROJECT, compareDrafts, currentDraft, readDraft, type DraftSide } from "../model";
import { CHOOSES_ON_DESKTOP, chooseDraftOnDesktop, readChosenFile, type ChosenDraft } from "./chooseEarlierDraft";

interface Compared {
  name: string;
  side: DraftSide;
}

const signed = (n: number) => (n > 0 ? `+${grouped(n)}` : n < 0 ? `−${grouped(-n)}` : "0");

/** The Draft Comparison report. */
export function ComparisonReport({ data, memory, remember }: ReportProps) {
  const compared = (memory.compared as Compared | undefined) ?? null;
  const [message, setMessage] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  const now = useMemo(() => currentDraft(data.rows, data.arcs ?? NO_ARCS), [data]);
  const diff = useMemo(() => (compared ? compareDrafts(compared.side, now) : null), [compared, now]);

  const take = (chosen: ChosenDraft) => {
    if (chosen.kind === "cancelled") return;
    const side = chosen.kind === "text" ? readDraft(chosen.text) : null;
    if (chosen.kind === "text" && side) {
      setMessage(null);
      remember("compared", { name: chosen.name, side });
    } else {
      setMessage(chosen.kind === "refused" ? chosen.message : NOT_A_PROJECT);
      remember("compared", undefined);
    }
  };
  const choose = async () => {
    if (busy) return;
    if (!CHOOSES_ON_DESKTOP) return input.current?.click();
    setBusy(true);
    try {
      take(await chooseDraftOnDesktop());
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="qm-rp-report">
      <div className="qm-rp-choose">
        <button type="button" className="qm-rp-button" onClick={() => void choose()} disabled={busy}>
          Choose an earlier .qlmr…
        </button>
        <input
          ref={input}
          type="file"
          accept=".qlmr,.json,application/json"
          hidden
          onChange={(e) => {
            const file = e.currentTarget.files?.[0];
            // Reset so that choosing the same file again is a change too.
            e.currentTarget.value = "";
            if (file) void readChosenFile(file).then(take);
          }}
        />
        {compared ? <span className="qm-rp-muted">Comparing against {compared.name}</span> : null}
      </div>
      {message ? (
        <p className="qm-rp-message" role="alert">
          {message}
        </p>
      ) : null}
      {!diff ? (
        <EmptyState>
          Choose an earlier saved .qlmr file above to compare it against the project you have open. Nothing is uploaded; the file is read on
          your device.
        </EmptyState>
      ) : (
        <>
          <Tiles>
            <Tile label="Word change" value={signed(diff.wordDelta)} note={`${diff.oldScenes} → ${diff.newScenes} scenes`} />
            <Tile label="Scenes added" value={diff.added.length} note={`${diff.removed.length} removed`} />
            <Tile label="Threads" value={signed(diff.threadDelta)} note="plants + questions" />
            <Tile label="Newly resolved" value={diff.newlyResolved} note="paid off / answered" />
          </Tiles>
          <div className="qm-rp-columns">
            <Section title="Added scenes">
              {diff.added.length === 0 ? (
                <EmptyState>No new scenes since that draft.</EmptyState>
              ) : (
                <ul className="qm-rp-list">
                  {diff.added.map((s) => (
                    <li key={s.key} className="is-added">{`+ ${s.title}`}</li>
                  ))}
                </ul>
              )}
            </Section>
            <Section title="Removed scenes">
              {diff.removed.length === 0 ? (
                <EmptyState>No scenes were cut.</EmptyState>
              ) : (
                <ul className="qm-rp-list">
                  {diff.removed.map((s) => (
                    <li key={s.key} className="is-removed">
                      <s>{`− ${s.title}`}</s>
                    </li>
                  ))}
                </ul>
              )}
            </Section>
          </div>
          <Section title="Scenes that changed length" note="kept scenes, word delta">
            <ul className="qm-rp-list">
              {diff.changed.slice(0, 25).map((c, k) => (
                <li key={k}>
                  {c.title} <b>{c.delta > 0 ? `+${grouped(c.delta)}w` : `−${grouped(-c.delta)}w`}</b>
                </li>
              ))}
            </ul>
          </Section>
        </>
      )}
    </div>
  );
}
