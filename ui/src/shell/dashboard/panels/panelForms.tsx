// The panels the Dashboard can draw, one registration each: the form that
// draws it from the mirror. The picker offers the panels registered here.

import type { ComponentType } from "react";
import type { DashboardPanelId } from "../../../schedule";
import { ArcListPanel } from "./ArcListPanel";
import { CharacterEngineForm } from "./CharacterEngineForm";
import { ContinuityForm } from "./ContinuityForm";
import { ObjectsPanel } from "./ObjectsPanel";
import type { DashboardFormProps } from "./formTypes";
import { PlacesPanel } from "./PlacesPanel";
import { TimelineForm } from "./TimelineForm";
import { TodayForm } from "./TodayForm";
import { WordCountForm } from "./WordCountForm";
import "./panelForms.css";

export const DASHBOARD_FORMS: Partial<Record<DashboardPanelId, ComponentType<DashboardFormProps>>> = {
  char: CharacterEngineForm,
  loc: PlacesPanel,
  objects: ObjectsPanel,
  sq: (p) => <ArcListPanel {...p} kind="sq" />,
  pp: (p) => <ArcListPanel {...p} kind="pp" />,
  kn: (p) => <ArcListPanel {...p} kind="kn" />,
  timeline: TimelineForm,
  continuity: ContinuityForm,
  wc: WordCountForm,
  today: TodayForm,
};
