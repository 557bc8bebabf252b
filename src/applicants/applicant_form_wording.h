#pragma once
// What the applicant entry and the applicant modification say differently:
// their names, captions, buttons and the guidance and complaint texts that
// each words in its own way. One form class shows either.
namespace lanshan::applicants {

struct ApplicantFormWording {
  const char* name;        // the form's name
  const char* title;       // its caption
  const char* helpTopic;
  const char* saveCaption;
  const char* quitCaption;
  const char* idGuidance;
  const char* idLengthComplaint;
  const char* noCompanyComplaint;
  const char* ownerGuidance;
  const char* postGuidanceHeld;  // current post, a qualification held
  const char* postGuidance;
  const char* earlierPostGuidanceHeld;
  const char* earlierPostGuidance;
  const char* excellentGuidance;
  const char* goodGuidance;
  const char* passComplaint;
  const char* regionalLine;  // in the foreign-language guidance
  const char* policyHeading;
  bool clears;               // has "清除"
  bool prefillsYears;        // the graduation years get "19" on entering
  bool yearsGuidanceOnClick; // the years in the specialty guide on a click
};

const ApplicantFormWording& entryWording();
const ApplicantFormWording& modifyWording();

}  // namespace lanshan::applicants
