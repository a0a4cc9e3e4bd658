// The panels the Dashboard can draw, one registration each: the form that
// draws it from the mirror. The picker offers the panels registered here.

import type { ComponentType } from "react";
import type { DashboardPanelId } from "../../../schedule";
import { DashboardWordCount } from "../DashboardWordCount";
import { ArcListForm } from "./ArcListForm";
import { CharacterEngineForm } from "./CharacterEngineForm";
import { ContinuityForm } from "./ContinuityForm";
import { ObjectsForm } from "./ObjectsForm";
import type { DashboardFormProps } from "./formTypes";
import { PlacesForm } from "./PlacesForm";
import { TimelineForm } from "./TimelineForm";
import { TodayForm } from "./TodayForm";
import "./panelForms.css";

export const DASHBOARD_FORMS: Partial<Record<DashboardPanelId, ComponentType<DashboardFormProps>>> = {
  char: CharacterEngineForm,
  loc: PlacesForm,
  objects: ObjectsForm,
  sq: (p) => <ArcListForm {...p} kind="sq" />,
  pp: (p) => <ArcListForm {...p} kind="pp" />,
  kn: (p) => <ArcListForm {...p} kind="kn" />,
  timeline: TimelineForm,
  continuity: ContinuityForm,
  wc: ({ link }) => <DashboardWordCount state={link.state} edit={link.edit} />,
  today: TodayForm,
};
