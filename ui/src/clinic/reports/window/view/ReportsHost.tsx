// The Reports window as the planner page hosts it: opened by the menu's
// Reports items (and anything else that asks), reading the page's board,
// arcs and cast, and handing "Open in Beat Writer" back to the page.

import { useCallback, useEffect, useMemo, useState, useSyncExternalStore } from "react";
import { charactersOf, type CharacterSession } from "../../../../characters";
import { arcsOf } from "../../../arcs/view";
import { setSlotField } from "../../../../planner/model";
import { projectName } from "../../../../planner/projectinfo";
import type { PanelContext } from "../../../../planner/toolbar";
import { matrixLinksOf } from "../../story/model";
import { reportData, senseDensities, type CardLookup, type ReportId } from "../model";
import { RECORD_DEMO_KEY } from "./WritingRecordReport";
import { onReportsClose, onReportsRequest } from "../reportRequests";
import { writingRecordOf } from "../../record";
import { ReportsWindow } from "./ReportsWindow";
import "./reports.css";

export interface ReportsHostProps {
  context: PanelContext;
  /** Opens a slot's Beat Writer once the window has closed. */
  onOpenBeat(slot: number): void;
  /** The library's summary of a card kind, for the techniques on the scenes. */
  cardOf?: CardLookup;
}

/** The page's Reports window; nothing shows until it is asked for. */
export function ReportsHost({ context, onOpenBeat, cardOf }: ReportsHostProps) {
  const { session, board } = context;
  const [open, setOpen] = useState(false);
  const [report, setReport] = useState<ReportId>("health");
  // A request may ask for the Writing Record's sample; the window opens with it shown.
  const [demo, setDemo] = useState(false);
  useEffect(
    () =>
      onReportsRequest((r) => {
        if (!session.getState().ready) return;
        if (r.id !== null) setReport(r.id);
        setDemo(r.demo);
        setOpen(true);
      }),
    [session],
  );
  useEffect(
    () =>
      onReportsClose(() => {
        setOpen(false);
        setReport("health");
        setDemo(false);
      }),
    [],
  );
  const state = useSyncExternalStore(
    useCallback((l: () => void) => session.subscribe(l), [session]),
    () => session.getState(),
  );
  useEffect(() => setOpen(false), [state.namespace]);
  const close = useCallback(() => setOpen(false), []);
  return open && state.ready ? (
    <OpenReports
      context={context}
      board={board}
      name={projectName(state.currentPath, state.boards)}
      cardOf={cardOf}
      report={report}
      demo={demo}
      onReport={setReport}
      onClose={close}
      onOpenBeat={(slot) => {
        setOpen(false);
        onOpenBeat(slot);
      }}
    />
  ) : null;
}

interface OpenReportsProps {
  context: PanelContext;
  cardOf?: CardLookup;
  board: PanelContext["board"];
  name: string;
  report: ReportId;
  demo: boolean;
  onReport(id: ReportId): void;
  onClose(): void;
  onOpenBeat(slot: number): void;
}

function OpenReports({ context, cardOf, board, name, report, demo, onReport, onClose, onOpenBeat }: OpenReportsProps) {
  const arcs = useMemo(() => arcsOf(context.session), [context.session]);
  const arcLists = useSyncExternalStore(
    useCallback((l: () => void) => arcs.subscribe(l), [arcs]),
    () => arcs.records(),
  );
  const characters = useMemo(() => charactersOf(context.session as unknown as CharacterSession), [context.session]);
  // A name added from a report (an alias, a new character) shows at once.
  useSyncExternalStore(
    useCallback((l: () => void) => characters.store.subscribe(l), [characters]),
    () => characters.store.get(),
  );
  const cast = characters.allChars();
  const { charColors: colours, charProfiles: profiles, cmmState, charBios: bios } = characters.records();
  const links = useMemo(() => matrixLinksOf(cmmState), [cmmState]);
  const castKey = cast.join("\u0000");
  // The prose is read for its senses once per board change, not per report.
  const senses = useMemo(() => senseDensities(board), [board]);
  const data = useMemo(
    () =>
      reportData({
        board,
        arcs: arcLists,
        characters: cast,
        bios,
        charColors: colours,
        projectName: name,
        senses,
        profiles,
        cardOf,
        matrixLinks: links,
      }),
    // The cast is read again only when its names change.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [board, arcLists, castKey, bios, colours, profiles, links, name, senses, cardOf],
  );
  // The record changes with every entry; it joins the data apart, so the reports' numbers are not worked out again for it.
  // The page's session is the project session; the panel context types only the planner's part of it.
  const recordStore = useMemo(
    () => writingRecordOf(context.session as unknown as Parameters<typeof writingRecordOf>[0]),
    [context.session],
  );
  const { record, tracking } = useSyncExternalStore(
    useCallback((l: () => void) => recordStore.subscribe(l), [recordStore]),
    () => recordStore.get(),
  );
  const castActions = useMemo(
    () => ({
      assignAlias: (n: string, a: string) => characters.assignAlias(n, a),
      addCharacter: (n: string) => characters.addCharacter(n),
      setPovs: (povs: Readonly<Record<number, string>>) =>
        context.controller.apply((scope) => ({
          ...scope,
          board: Object.entries(povs).reduce((b, [slot, name]) => setSlotField(b, "slotPovChars", Number(slot), name), scope.board),
        })),
    }),
    [characters, context.controller],
  );
  const withRecord = useMemo(
    () => ({
      ...data,
      castActions,
      writingRecord: { record, tracking, setTracking: (on: boolean) => recordStore.setRecordTracking(on) },
    }),
    [data, castActions, record, tracking, recordStore],
  );
  const initialMemory = useMemo(() => (demo ? { [RECORD_DEMO_KEY]: true } : {}), [demo]);
  return (
    <ReportsWindow
      // A request for the sample opens the window afresh, with the sample shown.
      key={demo ? "sample" : "own"}
      data={withRecord}
      report={report}
      onReport={onReport}
      onClose={onClose}
      onOpenBeat={onOpenBeat}
      initialMemory={initialMemory}
    />
  );
}
