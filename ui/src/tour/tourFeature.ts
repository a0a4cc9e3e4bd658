// The tour's part of the application: File ▸ Take a Tour and Help ▸ Take a Tour.

import { requestTour } from "./model/tourRequests";

export const tourFeature = {
  id: "tour",
  menu: { takeTour: requestTour },
};
