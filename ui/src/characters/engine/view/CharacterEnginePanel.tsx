// The Character Engine: the cast list, or one character's profile, with the
// undo bar of a removed entry and the wide view over the window.

import { useCallback, useEffect, useState } from "react";
import { Modal } from "../../../kit/Modal";
import type { HostedPanelProps } from "../../../planner/toolbar";
import type { ProfileEntry } from "../..";
import type { EngineTab, EntryKindInfo } from "../model";
import { onFocusWaiting, onWideWaiting, takeFocus, takeWideRequest } from "../engineRequests";
import { CastList } from "./CastList";
import { CharacterView } from "./CharacterView";
import { EngineHeader } from "./EngineHeader";
import { UndoBar } from "./UndoBar";
import { WideView, type WideViewBack } from "./WideView";
import { freshEntryUi, type EntryUi } from "./entryUi";
import { useEngineData, type EngineData } from "./useEngineData";
import "./engine.css";

interface PendingUndo {
  /** A new removal starts the bar afresh, even with the same text. */
  id: number;
  text: string;
  restore(): void;
}

/** The planner's panel: the engine over the page's session. */
export function CharacterEnginePanel({ context, onClose }: HostedPanelProps) {
  return <CharacterEngine data={useEngineData(context)} onClose={onClose} />;
}

export interface CharacterEngineProps {
  data: EngineData;
  onClose(): void;
  /** The wide view's way back, where it is not the planner. */
  wideBack?: WideViewBack;
}

/** The engine over whatever data its host gives. */
export function CharacterEngine({ data, onClose, wideBack }: CharacterEngineProps) {
  const [chosen, setChosen] = useState<string | null>(null);
  const [tab, setTab] = useState<EngineTab>("motivations");
  const [ui, setUi] = useState<EntryUi>(() => freshEntryUi());
  const [wide, setWide] = useState(false);
  const [undo, setUndo] = useState<PendingUndo | null>(null);
  const [alert, setAlert] = useState<string | null>(null);
  // A character removed or renamed elsewhere is no longer selected.
  const selected = chosen !== null && data.cast.includes(chosen) ? chosen : null;

  const select = useCallback((name: string | null) => {
    setChosen(name);
    setUi((u) => freshEntryUi(u.views));
  }, []);

  // Probe's chosen character and the menu's wide view wait for the panel.
  useEffect(() => {
    const focus = () => {
      const name = takeFocus();
      if (name !== null) select(name);
    };
    focus();
    return onFocusWaiting(focus);
  }, [select]);
  useEffect(() => {
    const open = () => {
      if (takeWideRequest()) setWide(true);
    };
    open();
    return onWideWaiting(open);
  }, []);

  const onRemovedEntry = useCallback(
    (info: EntryKindInfo, name: string, before: ProfileEntry[]) =>
      setUndo((was) => ({ id: (was?.id ?? 0) + 1, text: info.removed, restore: () => data.edits.setEntries(info, name, before) })),
    [data],
  );
  const expire = useCallback(() => setUndo(null), []);
  const renamed = (next: string) => setChosen(next);

  return (
    <aside className="qm-engine" aria-label="Character Engine">
      <EngineHeader context={data.page} onExpand={() => setWide(true)} onClose={onClose} />
      <div className="qm-engine-body">
        {selected === null ? (
          <CastList data={data} onSelect={(n) => select(n === selected ? null : n)} onAlert={setAlert} />
        ) : (
          <CharacterView
            data={data}
            name={selected}
            tab={tab}
            onTab={setTab}
            ui={ui}
            setUi={setUi}
            onBack={() => select(null)}
            onRenamed={renamed}
            onRemovedEntry={onRemovedEntry}
            onAlert={setAlert}
          />
        )}
      </div>
      {undo ? (
        <UndoBar
          key={undo.id}
          text={undo.text}
          onUndo={() => {
            undo.restore();
            setUndo(null);
          }}
          onExpire={expire}
        />
      ) : null}
      {wide ? (
        <WideView
          data={data}
          selected={selected}
          onSelect={select}
          ui={ui}
          setUi={setUi}
          onPlanner={() => setWide(false)}
          back={wideBack}
          onClose={() => {
            setWide(false);
            onClose();
          }}
          onRenamed={renamed}
          onRemovedEntry={onRemovedEntry}
          onAlert={setAlert}
        />
      ) : null}
      {alert ? (
        <Modal title="Photo" role="alertdialog" onDismiss={() => setAlert(null)}>
          <p>{alert}</p>
          <div className="qm-modal-actions">
            <button type="button" className="qm-button qm-button-primary" onClick={() => setAlert(null)}>
              OK
            </button>
          </div>
        </Modal>
      ) : null}
    </aside>
  );
}
