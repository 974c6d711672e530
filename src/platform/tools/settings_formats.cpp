// Saved settings: <reglages><reglage cle="..." valeur="1"/></reglages>, or a flat JSON object of keys and values.
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "platform/tools/exceptions.h"
#include "platform/tools/settings.h"

namespace sdd {
namespace {

[[noreturn]] void Refuse(const std::string& raison) { throw exceptions::ExceptionFmt("malformed settings: " + raison); }

}  // namespace

std::string Reglages::SerialiseEnXML() const {
  pugi::xml_document document;
  pugi::xml_node racine = document.append_child("reglages");
  for (const auto& [cle, valeur] : Serialise()) {
    pugi::xml_node element = racine.append_child("reglage");
    element.append_attribute("cle") = cle.c_str();
    element.append_attribute("valeur") = valeur.c_str();
  }
  std::ostringstream texte;
  document.save(texte, "  ");
  return texte.str();
}

Reglages::Affectations Reglages::LisXML(std::string_view texte) {
  pugi::xml_document document;
  const pugi::xml_parse_result lecture = document.load_buffer(texte.data(), texte.size());
  if (!lecture) Refuse(lecture.description() + (" at byte " + std::to_string(lecture.offset)));
  const pugi::xml_node racine = document.document_element();
  if (racine.name() != std::string_view("reglages") || racine.next_sibling()) Refuse("expected one <reglages> element");
  Affectations affectations;
  for (const pugi::xml_node element : racine) {
    const pugi::xml_attribute cle = element.attribute("cle"), valeur = element.attribute("valeur");
    if (element.name() != std::string_view("reglage") || !cle || !valeur) {
      Refuse("expected <reglage cle=\"...\" valeur=\"...\"/> at byte " + std::to_string(element.offset_debug()));
    }
    affectations.emplace_back(cle.value(), valeur.value());
  }
  return affectations;
}

std::string Reglages::SerialiseEnJSON() const {
  nlohmann::json objet = nlohmann::json::object();
  for (const Reglage* reglage : DonneReglagesAvecCle()) objet[reglage->DonneCle()] = reglage->ValeurEntier();
  return objet.dump(2) + '\n';
}

Reglages::Affectations Reglages::LisJSON(std::string_view texte) {
  nlohmann::json objet;
  try {
    objet = nlohmann::json::parse(texte);
  } catch (const nlohmann::json::parse_error& erreur) {
    Refuse("invalid JSON at byte " + std::to_string(erreur.byte));
  } catch (const nlohmann::json::out_of_range&) {
    Refuse("a number is too large");
  }
  if (!objet.is_object()) Refuse("expected a JSON object");
  Affectations affectations;
  for (const auto& [cle, valeur] : objet.items()) {
    if (!valeur.is_number() && !valeur.is_boolean()) Refuse("the value of '" + cle + "' is not a number");
    affectations.emplace_back(cle, valeur.dump());
  }
  return affectations;
}

}  // namespace sdd
