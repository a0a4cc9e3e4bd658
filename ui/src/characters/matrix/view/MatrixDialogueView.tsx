// The window's Dialogue view: the dialogue body the application supplies,
// given the active board, the cast with its bios and colours, and the edits
// it may make. Mounted only while the view shows, so nothing is read before.

import { useCallback, useContext, useDeferredValue, useMemo, useState, useSyncExternalStore } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import { setSlotField } from "../../../planner/model";
import { charactersOf } from "../../pageCharacters";
import { MatrixDialogueSlot, type MatrixDialogueActions } from "./dialogueSlot";

export interface MatrixDialogueViewProps {
  context: PanelContext;
  colours: Readonly<Record<string, string>>;
  onScene(slot: number, at?: { stack: number | null; find: string }): void;
}

export function MatrixDialogueView({ context, colours, onScene }: MatrixDialogueViewProps) {
  const Body = useContext(MatrixDialogueSlot);
  const service = charactersOf(context.session);
  const records = useSyncExternalStore(
    useCallback((l: () => void) => service.store.subscribe(l), [service]),
    () => service.records(),
  );
  const allChars = service.allChars();
  const castKey = allChars.join("\u0000");
  // The analysis reads again only when the names change, not on every redraw.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const cast = useMemo(() => allChars, [castKey]);
  // Reading follows the board once an edit has settled, never inside the edit's own frame.
  const board = useDeferredValue(context.board);
  const [memory, setMemory] = useState<Readonly<Record<string, unknown>>>({});
  const remember = useCallback((key: string, value: unknown) => setMemory((m) => ({ ...m, [key]: value })), []);
  const { controller } = context;
  const actions: MatrixDialogueActions = useMemo(
    () => ({
      assignAlias: (name, alias) => service.assignAlias(name, alias),
      addCharacter: (name) => service.addCharacter(name),
      setPovs: (povs) =>
        controller.apply((scope) => ({
          ...scope,
          board: Object.entries(povs).reduce((b, [slot, name]) => setSlotField(b, "slotPovChars", Number(slot), name), scope.board),
        })),
    }),
    [service, controller],
  );
  if (!Body) return null;
  return (
    <div className="qm-cmm-dialogue">
      <Body
        board={board}
        cast={cast}
        bios={records.charBios}
        colours={colours}
        actions={actions}
        onScene={onScene}
        memory={memory}
        remember={remember}
      />
    </div>
  );
}
